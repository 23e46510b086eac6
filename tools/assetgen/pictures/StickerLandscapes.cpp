#include "tools/assetgen/pictures/StickerLandscapes.h"

#include <algorithm>
#include <vector>

#include "tools/assetgen/ScreenShape.h"

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/LandscapePlaces.h"
#include "tools/assetgen/pictures/Pen.h"
#include "tools/assetgen/pictures/Scenery.h"

namespace assetgen {

namespace {

// The front plant's and rock's reach either side of their foot and their height, in landscape pixels.
constexpr double kPlantHalfWidth = 170, kPlantHeight = 305, kRockHalfWidth = 120, kRockHeight = 110;

struct Span {
    double min, max;
};

// How far right of the landscape the foreground layer sits, in landscape pixels, over every screen shape
// and pan position: it rests at its own place per layout and moves by its parallax as the landscape pans.
Span foregroundOffsets(const StickerLevel& level) {
    const double w = level.width;
    const int layout = (level.key - 1) % 4;  // levels 9 to 12 repeat 1 to 4
    const double parallax = layout == 0 ? 1.18 : 1.2;
    Span span{1e9, -1e9};
    for (const ScreenShape& shape : screenShapes()) {
        const double screen = level.height * shape.width / shape.height;
        const double rest = layout == 0 ? 0 : layout == 1 ? 0.4 * w : -0.4 * screen;
        for (const double pan : {0.0, std::min(0.0, screen - w)}) {
            const double offset = rest + (parallax - 1) * pan;
            span = {std::min(span.min, offset), std::max(span.max, offset)};
        }
    }
    return span;
}

// True when a thing halfWidth either side of fx and height tall on the foreground's lower edge covers no
// piece's target, wherever the layer moves.
bool clearOfTargets(const StickerLevel& level, const Span& offsets, double fx, double halfWidth,
                    double height) {
    for (const StickerPiece& piece : level.pieces) {
        const double cx = level.width * piece.x / 100;
        const double bottom = level.height * (1 - piece.y / 100) + piece.height / 2.0;
        if (bottom < level.height - height)
            continue;
        if (fx + offsets.max + halfWidth > cx - piece.width / 2.0 &&
            fx + offsets.min - halfWidth < cx + piece.width / 2.0)
            return false;
    }
    return true;
}

// The first clear place from the left and from the right. A thing may be cut by the layer's edge only
// where that edge never comes onto the landscape.
std::vector<double> standingPlaces(const StickerLevel& level, const Span& offsets, double halfWidth,
                                   double height) {
    const double first = offsets.max <= 0 ? 0 : halfWidth;
    const double last = offsets.min >= 0 ? level.width : level.width - halfWidth;
    std::vector<double> places;
    for (double fx = first; fx <= last; fx += 10)
        if (clearOfTargets(level, offsets, fx, halfWidth, height)) {
            places.push_back(fx);
            break;
        }
    for (double fx = last; fx >= first; fx -= 10)
        if (clearOfTargets(level, offsets, fx, halfWidth, height)) {
            if (places.empty() || fx - places.front() > 4 * halfWidth)
                places.push_back(fx);
            break;
        }
    return places;
}

}  // namespace

std::string landscapeBody(const Art& art, const StickerLevel& level) {
    const double w = level.width, h = level.height;
    switch (level.key) {
        case 2:
            return waterhole(art, w, h);
        case 3:
            return forestEdge(art, w, h);
        case 4:
            return sunsetHills(art, w, h);
        case 5:
            return baobabGrove(art, w, h);
        case 6:
            return riverBend(art, w, h);
        case 7:
            return rockyKopje(art, w, h);
        case 8:
            return starryNight(art, w, h);
        case 9:
            return bigPlain(art, w, h);
        case 10:
            return lakeBeach(art, w, h);
        case 11:
            return desertDunes(art, w, h);
        case 12:
            return magicGarden(art, w, h);
        default:
            return savannahMorning(art, w, h);
    }
}

std::string foregroundBody(const Art& art, const StickerLevel& level) {
    const double w = level.width, h = level.height;
    const Span offsets = foregroundOffsets(level);
    // Dry blades in front of the desert and the sunset hills, green ones elsewhere.
    const bool dry = level.key == 4 || level.key == 11;
    std::string body = grassTufts(0, w, h + 4, 64, dry ? "#d9a047" : art.c("grass"),
                                  dry ? "#c98a3a" : art.c("leaf"), level.key + 40);
    for (const double x : standingPlaces(level, offsets, kRockHalfWidth, kRockHeight))
        body += rock(x, h + 4, 2 * kRockHalfWidth, kRockHeight - 10, "#b89a78");
    for (const double x : standingPlaces(level, offsets, kPlantHalfWidth, kPlantHeight))
        body +=
            "<g transform=\"translate(" + num(x) + " " + num(h) + ")\">" +
            "<path d=\"M0,0 Q-40,-200 20,-300 Q60,-160 60,0 Z M0,0 Q80,-220 160,-240 Q110,-120 70,0 Z M0,0 "
            "Q-120,-160 -160,-220 Q-60,-200 -20,0 Z\" fill=\"" +
            art.c("leaf") + "\" stroke=\"" + kInk + "\" stroke-width=\"6\" stroke-linejoin=\"round\"/></g>\n";
    return body;
}

}  // namespace assetgen

#include "tools/assetgen/pictures/StickerLandscapes.h"

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/LandscapePlaces.h"
#include "tools/assetgen/pictures/Pen.h"
#include "tools/assetgen/pictures/Scenery.h"

namespace assetgen {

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
    std::string body = grassTufts(0, w, h + 4, 64, art.c("grass"), art.c("leaf"), level.key + 40);
    body += rock(w * 0.03, h + 4, 220, 90, "#b89a78") + rock(w * 0.97, h + 4, 240, 110, "#b89a78");
    for (double x : {w * 0.0, w * 1.0})
        body += "<g transform=\"translate(" + num(x) + " " + num(h) + ")\">" +
                "<path d=\"M0,0 Q-40,-200 20,-300 Q60,-160 60,0 Z M0,0 Q80,-220 160,-240 Q110,-120 70,0 Z "
                "M0,0 Q-120,-160 -160,-220 "
                "Q-60,-200 -20,0 Z\" fill=\"" +
                art.c("leaf") + "\" stroke=\"" + kInk +
                "\" stroke-width=\"6\" "
                "stroke-linejoin=\"round\"/></g>\n";
    return body;
}

}  // namespace assetgen

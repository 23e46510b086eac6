/*
 * Turns the levels file into a list of picture jobs: landscapes, foregrounds, pieces with their
 * silhouettes, level buttons and two fixed pictures. A piece is drawn to SVG text when its job is
 * built, but is measured, scaled and rendered only when the job's make function runs. That run
 * renders twice, once to find where the drawing really lies and once to fit it into its canvas,
 * and then derives the silhouette from the second picture. One set of names, shared by levels and
 * pieces, keeps a picture from being queued twice.
 */
#include "tools/assetgen/pictures/Stickers.h"

#include <algorithm>
#include <set>
#include <string>

#include "tools/assetgen/SvgRenderer.h"
#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Art.h"
#include "tools/assetgen/pictures/Pen.h"
#include "tools/assetgen/pictures/StickerLandscapes.h"
#include "tools/assetgen/pictures/StickerLevels.h"
#include "tools/assetgen/pictures/Subjects.h"

namespace assetgen {

namespace {

constexpr double kPieceLine = 5;
// Only the red, green and blue are used; silhouette works out the alpha itself.
const Rgba kShadow{58, 48, 84, 0};  // the one soft dark colour of every silhouette
constexpr double kShadowOpacity = 0.55;
constexpr int kRim = 3;  // pixels of light rim around the shadow
constexpr double kRimOpacity = 0.6;

// Drops everything up to the first underscore, so "a_lion" gives "lion". Without an underscore
// find returns npos, npos + 1 wraps to 0 and the whole name is kept.
std::string subjectOf(const StickerPiece& piece) { return piece.name.substr(piece.name.find('_') + 1); }

// The subject as drawn into the piece's box; its tongue, tail or feet may reach past the box.
std::string pieceContent(const Subject& subject, const StickerPiece& piece) {
    return placeSubject(subject, 0, 0, piece.width, piece.height, kPieceLine, "p");
}

// Room left clear around a piece, in pixels: more than the silhouette's rim, so neither touches its edge.
double pieceMargin(const StickerPiece& piece) { return std::max(kRim + 4.0, 0.05 * std::min(piece.width, piece.height)); }

// Edges rather than pixel indices: x1 and y1 lie one past the last drawn pixel, so x1 - x0 is the
// width.
struct Box {
    double x0, y0, x1, y1;
};

// Where content really draws, in its own units: rendered with its box's size again as room on every side.
bool drawnBox(const std::string& content, int w, int h, Box& box, std::string& error) {
    // The canvas is three times the box each way and the view starts at (-w,-h), so one pixel is
    // one unit and pixel x stands for unit x - w. Anything reaching further out than one box size
    // is cut off and not measured.
    const std::string roomy = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(3 * w) + "\" height=\"" +
                              num(3 * h) + "\" viewBox=\"" + num(-w) + " " + num(-h) + " " + num(3 * w) + " " +
                              num(3 * h) + "\">\n" + content + svgClose();
    Picture picture;
    if (!renderSvg(roomy, 3 * w, 3 * h, picture, error)) return false;
    // Starts inside out so that the first visible pixel sets all four edges. If there is none it
    // stays that way, which the test after the loop recognises.
    box = {1e9, 1e9, -1e9, -1e9};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.at(x, y).a > 0)
                box = {std::min(box.x0, x - w + 0.0), std::min(box.y0, y - h + 0.0), std::max(box.x1, x - w + 1.0),
                       std::max(box.y1, y - h + 1.0)};
    if (box.x1 <= box.x0) {
        error = "nothing drawn";
        return false;
    }
    return true;
}

// The piece drawn whole, centred in its canvas with the margin clear on every side.
bool renderPiece(const std::string& content, int w, int h, double margin, Picture& out, std::string& error) {
    Box box{};
    if (!drawnBox(content, w, h, box, error)) return false;
    // The tighter direction decides, which keeps the proportions; a small drawing is enlarged. For
    // a 200x200 piece with margin 10 whose drawing spans x -20 to 220 and is 200 high, 180/240 =
    // 0.75 wins over 180/200 = 0.9.
    const double scale = std::min((w - 2 * margin) / (box.x1 - box.x0), (h - 2 * margin) / (box.y1 - box.y0));
    // Brings the middle of the drawn box to the middle of the canvas. In the same example tx is
    // 100 - 0.75 * 100 = 25, so the drawing runs from 10 to 190.
    const double tx = w / 2.0 - scale * (box.x0 + box.x1) / 2, ty = h / 2.0 - scale * (box.y0 + box.y1) / 2;
    return renderSvg(svgDocument(w, h, "<g transform=\"translate(" + num(tx) + " " + num(ty) + ") scale(" +
                                           std::to_string(scale) + ")\">" + content + "</g>\n"),
                     w, h, out, error);
}

// The shape filled with the shadow colour inside a thin light rim, so that it shows on dark grounds too.
Picture silhouette(const Picture& piece) {
    const int w = piece.width(), h = piece.height();
    Picture out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The strongest alpha in the 7x7 square around the pixel, which spreads the outline by
            // kRim pixels. Neighbours outside the picture are left out.
            int rim = 0;
            for (int dy = -kRim; dy <= kRim; ++dy)
                for (int dx = -kRim; dx <= kRim; ++dx)
                    if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h) rim = std::max<int>(rim, piece.at(x + dx, y + dy).a);
            const double inside = piece.at(x, y).a / 255.0;
            // Shadow and rim are mixed by how far the piece covers the pixel: 0.55 when fully
            // covered, 0.6 just outside, and 0.575 on an edge that is half covered.
            const double alpha = inside * kShadowOpacity + (1 - inside) * rim / 255.0 * kRimOpacity;
            // The shadow's share of that alpha, used to blend from white to kShadow. The half
            // covered edge gives 0.275 / 0.575, about 0.48. Empty pixels have alpha 0 and must not
            // be divided by it.
            const double shadow = alpha > 0 ? inside * kShadowOpacity / alpha : 0;
            out.at(x, y) = {static_cast<std::uint8_t>(255 + (kShadow.r - 255) * shadow),
                            static_cast<std::uint8_t>(255 + (kShadow.g - 255) * shadow),
                            static_cast<std::uint8_t>(255 + (kShadow.b - 255) * shadow),
                            static_cast<std::uint8_t>(alpha * 255)};
        }
    return out;
}

// The piece and its silhouette from one render, so the silhouette is the piece's own outline filled with
// the shadow colour: it reads as "something goes here".
PictureJob pieceJob(const Subject& subject, const StickerPiece& piece) {
    const std::string content = pieceContent(subject, piece);
    const int w = piece.width, h = piece.height;
    const double margin = pieceMargin(piece);
    PictureJob job;
    // The order matters: make saves the piece under the first name and the silhouette under the
    // second.
    job.outputs = {piece.name + ".png", piece.shape + ".png"};
    // Margin, rim, opacities and size are spelled out because the drawing text does not contain
    // them; this way a change to one of them changes the recipe too.
    job.recipe = "piece margin " + num(margin) + " silhouette rim " + std::to_string(kRim) + " " + num(kRimOpacity) +
                 " shadow " + num(kShadowOpacity) + " " + std::to_string(w) + "x" + std::to_string(h) + "\n" + content;
    // Everything is captured by copy, since the job is returned and make runs after these locals
    // are gone.
    job.make = [outputs = job.outputs, content, w, h, margin](const std::filesystem::path& outDir, std::string& error) {
        Picture picture;
        if (!renderPiece(content, w, h, margin, picture, error)) {
            error = outputs[0] + ": " + error;
            return false;
        }
        return picture.save((outDir / outputs[0]).string(), true, error) &&
               silhouette(picture).save((outDir / outputs[1]).string(), true, error);
    };
    return job;
}

// The level's pieces on their targets squeezed into the landscape strip from x0, visibleWidth wide.
std::string piecesOnLandscape(const StickerLevel& level, double x0, double visibleWidth) {
    std::string out;
    int n = 0;
    for (const StickerPiece& piece : level.pieces) {
        const Subject* subject = findSubject(subjectOf(piece));
        if (subject == nullptr) continue;
        // Positions shrink with the strip but sizes never go below 0.7, so animals stay
        // recognisable on a button of a very wide landscape, at the price of standing closer
        // together.
        const double squeeze = std::max(0.7, visibleWidth / level.width);
        // Centres are kept 5 percent away from both sides: x 0 lands at 5 percent of the strip and
        // x 100 at 95. y is measured from the bottom, hence the flip.
        const double cx = x0 + visibleWidth * (0.05 + 0.9 * piece.x / 100), cy = level.height * (1 - piece.y / 100);
        const double w = piece.width * squeeze, h = piece.height * squeeze;
        // The counter gives each drawn piece its own tag, as they share one document.
        out += placeSubject(*subject, cx - w / 2, cy - h / 2, w, h, kPieceLine, "t" + std::to_string(n++));
    }
    return out;
}

// A level button: the landscape with its animals in a rounded frame, yellow for album levels, green for free ones.
std::string levelButton(const Art& art, const StickerLevel& level) {
    const double w = 400, h = 300, line = 22;
    // The strip has the proportions of the 356x256 window unless the landscape is narrower. A
    // landscape of 2048x768 shows 768 * 356 / 256 = 1068 units, starting at x0 = 490.
    const double visibleWidth = std::min<double>(level.width, level.height * (w - 2 * line) / (h - 2 * line));
    const double x0 = (level.width - visibleWidth) / 2;
    const std::string window = "<rect x=\"" + num(line) + "\" y=\"" + num(line) + "\" width=\"" + num(w - 2 * line) +
                               "\" height=\"" + num(h - 2 * line) + "\" rx=\"26\"/>";
    // The frame tile lies at the back, the clipped landscape with its animals above it, and the
    // ink line last, so that it covers the clip's edge. It repeats the window's rectangle and
    // rounding and must change with them.
    return svgDocument(w, h, art.tile(0, 0, w, h, 44, art.c(level.album ? "yellow" : "grass")) +
                                 "<clipPath id=\"win\">" + window + "</clipPath>\n<g clip-path=\"url(#win)\"><svg x=\"" +
                                 num(line) + "\" y=\"" + num(line) + "\" width=\"" + num(w - 2 * line) + "\" height=\"" +
                                 num(h - 2 * line) + "\" viewBox=\"" + num(x0) + " 0 " + num(visibleWidth) + " " + num(level.height) +
                                 "\" preserveAspectRatio=\"xMidYMid slice\">" + landscapeBody(art, level) +
                                 piecesOnLandscape(level, x0, visibleWidth) + "</svg></g>\n" +
                                 "<rect x=\"" + num(line) + "\" y=\"" + num(line) + "\" width=\"" + num(w - 2 * line) +
                                 "\" height=\"" + num(h - 2 * line) + "\" rx=\"26\" fill=\"none\" stroke=\"" + kInk +
                                 "\" stroke-width=\"6\"/>\n");
}

// The gradient is almost clear near its centre and densest at the rim, so whatever lies behind
// shows through. With its line the circle reaches 123 from the centre, inside the 128 available.
std::string bubble() {
    return svgDocument(256, 256,
                       "<defs><radialGradient id=\"b\" cx=\"0.4\" cy=\"0.35\" r=\"0.7\"><stop offset=\"0\" stop-color=\"#fff\" "
                       "stop-opacity=\"0.1\"/><stop offset=\"0.7\" stop-color=\"#bfe9ff\" stop-opacity=\"0.35\"/><stop offset=\"1\" "
                       "stop-color=\"#9664d2\" stop-opacity=\"0.6\"/></radialGradient></defs>"
                       "<circle cx=\"128\" cy=\"128\" r=\"120\" fill=\"url(#b)\" stroke=\"#fff\" stroke-width=\"6\"/>"
                       "<path d=\"M64,100 Q76,62 114,52\" fill=\"none\" stroke=\"#fff\" stroke-width=\"16\" stroke-linecap=\"round\"/>"
                       "<circle cx=\"172\" cy=\"186\" r=\"10\" fill=\"#fff\" fill-opacity=\"0.8\"/>");
}

std::string trayBackground(const Art& art) {
    // The tile starts 60 above the canvas and ends 60 below it, and is 60 wider, which leaves its
    // rounded ends outside the picture.
    return svgDocument(240, 1200, art.tile(0, -60, 300, 1320, 60, art.c("cream")) +
                                      "<rect x=\"26\" y=\"0\" width=\"10\" height=\"1200\" fill=\"" + art.c("sand") + "\"/>");
}

}  // namespace

std::vector<PictureJob> stickerJobs(const std::filesystem::path& levelsFile, const Palette& palette) {
    const Art art(palette);
    std::vector<PictureJob> jobs;
    std::set<std::string> made;
    const std::vector<StickerLevel> levels = readStickerLevels(levelsFile);
    for (const StickerLevel& level : levels) {
        // A level whose name has already appeared is passed over with its pieces; its button is
        // still made in the second loop.
        if (!made.insert(level.name).second) continue;
        jobs.push_back(svgJob(level.name + ".jpg", svgDocument(level.width, level.height, landscapeBody(art, level)),
                              level.width, level.height));
        if (level.foreground)
            jobs.push_back(svgJob(level.name + "_quinte.png", svgDocument(level.width, level.height, foregroundBody(art, level)),
                                  level.width, level.height));
        for (const StickerPiece& piece : level.pieces) {
            const Subject* subject = findSubject(subjectOf(piece));
            // The subject is tested first, so an unknown one does not claim the name. The first
            // piece of a name sets the size of its picture.
            if (subject == nullptr || !made.insert(piece.name).second) continue;
            jobs.push_back(pieceJob(*subject, piece));
        }
    }
    for (const StickerLevel& level : levels) {
        if (level.key < 1 || level.key > 12) continue;
        // Keys run row by row through a grid four wide: key 7 gives column 2 and row 1, so
        // "ls_2_1.png".
        const int column = (level.key - 1) % 4, row = (level.key - 1) / 4;
        jobs.push_back(svgJob("ls_" + std::to_string(column) + "_" + std::to_string(row) + ".png", levelButton(art, level),
                              400, 300));
    }
    jobs.push_back(svgJob("bolla.png", bubble(), 256, 256));
    jobs.push_back(svgJob("slider_bck.png", trayBackground(art), 240, 1200));
    return jobs;
}

}  // namespace assetgen

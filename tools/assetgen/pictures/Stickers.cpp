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
const Rgba kShadow{58, 48, 84, 0};  // the one soft dark colour of every silhouette
constexpr double kShadowOpacity = 0.55;
constexpr int kRim = 3;  // pixels of light rim around the shadow
constexpr double kRimOpacity = 0.6;

std::string subjectOf(const StickerPiece& piece) { return piece.name.substr(piece.name.find('_') + 1); }

std::string pieceSvg(const Subject& subject, const StickerPiece& piece) {
    return svgDocument(piece.width, piece.height,
                       placeSubject(subject, 0, 0, piece.width, piece.height, kPieceLine, "p"));
}

// The shape filled with the shadow colour inside a thin light rim, so that it shows on dark grounds too.
Picture silhouette(const Picture& piece) {
    const int w = piece.width(), h = piece.height();
    Picture out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int rim = 0;
            for (int dy = -kRim; dy <= kRim; ++dy)
                for (int dx = -kRim; dx <= kRim; ++dx)
                    if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h) rim = std::max<int>(rim, piece.at(x + dx, y + dy).a);
            const double inside = piece.at(x, y).a / 255.0;
            const double alpha = inside * kShadowOpacity + (1 - inside) * rim / 255.0 * kRimOpacity;
            const double shadow = alpha > 0 ? inside * kShadowOpacity / alpha : 0;
            out.at(x, y) = {static_cast<std::uint8_t>(255 + (kShadow.r - 255) * shadow),
                            static_cast<std::uint8_t>(255 + (kShadow.g - 255) * shadow),
                            static_cast<std::uint8_t>(255 + (kShadow.b - 255) * shadow),
                            static_cast<std::uint8_t>(alpha * 255)};
        }
    return out;
}

// The piece's outline filled with the shadow colour, so it reads as "something goes here".
PictureJob silhouetteJob(const std::string& name, const std::string& svg, int width, int height) {
    PictureJob job;
    job.outputs = {name};
    job.recipe = "silhouette rim " + std::to_string(kRim) + " " + num(kRimOpacity) + " shadow " + num(kShadowOpacity) +
                 " " + std::to_string(width) + "x" + std::to_string(height) + "\n" + svg;
    job.make = [name, svg, width, height](const std::filesystem::path& outDir, std::string& error) {
        Picture picture;
        if (!renderSvg(svg, width, height, picture, error)) {
            error = name + ": " + error;
            return false;
        }
        return silhouette(picture).save((outDir / name).string(), true, error);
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
        const double squeeze = std::max(0.7, visibleWidth / level.width);
        const double cx = x0 + visibleWidth * (0.05 + 0.9 * piece.x / 100), cy = level.height * (1 - piece.y / 100);
        const double w = piece.width * squeeze, h = piece.height * squeeze;
        out += placeSubject(*subject, cx - w / 2, cy - h / 2, w, h, kPieceLine, "t" + std::to_string(n++));
    }
    return out;
}

// A level button: the landscape with its animals in a rounded frame, yellow for album levels, green for free ones.
std::string levelButton(const Art& art, const StickerLevel& level) {
    const double w = 400, h = 300, line = 22;
    const double visibleWidth = std::min<double>(level.width, level.height * (w - 2 * line) / (h - 2 * line));
    const double x0 = (level.width - visibleWidth) / 2;
    const std::string window = "<rect x=\"" + num(line) + "\" y=\"" + num(line) + "\" width=\"" + num(w - 2 * line) +
                               "\" height=\"" + num(h - 2 * line) + "\" rx=\"26\"/>";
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
        if (!made.insert(level.name).second) continue;
        jobs.push_back(svgJob(level.name + ".jpg", svgDocument(level.width, level.height, landscapeBody(art, level)),
                              level.width, level.height));
        if (level.foreground)
            jobs.push_back(svgJob(level.name + "_quinte.png", svgDocument(level.width, level.height, foregroundBody(art, level)),
                                  level.width, level.height));
        for (const StickerPiece& piece : level.pieces) {
            const Subject* subject = findSubject(subjectOf(piece));
            if (subject == nullptr || !made.insert(piece.name).second) continue;
            const std::string svg = pieceSvg(*subject, piece);
            jobs.push_back(svgJob(piece.name + ".png", svg, piece.width, piece.height));
            jobs.push_back(silhouetteJob(piece.shape + ".png", svg, piece.width, piece.height));
        }
    }
    for (const StickerLevel& level : levels) {
        if (level.key < 1 || level.key > 12) continue;
        const int column = (level.key - 1) % 4, row = (level.key - 1) / 4;
        jobs.push_back(svgJob("ls_" + std::to_string(column) + "_" + std::to_string(row) + ".png", levelButton(art, level),
                              400, 300));
    }
    jobs.push_back(svgJob("bolla.png", bubble(), 256, 256));
    jobs.push_back(svgJob("slider_bck.png", trayBackground(art), 240, 1200));
    return jobs;
}

}  // namespace assetgen

#include "tools/assetgen/pictures/StickerLandscapes.h"

#include <cmath>
#include <utility>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Emblems.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Subjects.h"

namespace assetgen {

namespace {

// The colours and features of one scene; the level key picks it.
struct Scene {
    std::string skyTop, skyBottom, far, near, ground;
    std::string feature;  // "trees", "pond", "forest", "sunset", "baobabs", "river", "rocks", "night", "plain", "lake", "dry", "garden"
};

Scene sceneOf(int key) {
    switch (key) {
        case 2: return {"#7fd0fa", "#e6f7ff", "#c3e38d", "#a5d165", "#e2c27e", "pond"};
        case 3: return {"#8fd8fb", "#e9f8ff", "#4f9e5a", "#7cc057", "#9fd06a", "forest"};
        case 4: return {"#ff9a6a", "#ffe0a3", "#c98fc9", "#e0a86a", "#e7bf6e", "sunset"};
        case 5: return {"#9ad9ff", "#fff1cf", "#d9cf8a", "#c8d77c", "#e0c47e", "baobabs"};
        case 6: return {"#86d3fa", "#eaf8ff", "#b6df86", "#94ca5e", "#a7d46a", "river"};
        case 7: return {"#8ccffa", "#fff0d2", "#d6b98a", "#c9a56e", "#e2c27e", "rocks"};
        case 8: return {"#2a3f96", "#7d8fe0", "#4f6fa0", "#4f9a78", "#68a862", "night"};
        case 9: return {"#7fc8f5", "#fdf0cf", "#d7d08f", "#cbd27a", "#e3c06a", "plain"};
        case 10: return {"#7fcff8", "#e4f6ff", "#b9de8c", "#a0cf67", "#e5cc8c", "lake"};
        case 11: return {"#a7dcf5", "#fff4d6", "#e7cf8a", "#dcbc6c", "#e8c46e", "dry"};
        case 12: return {"#c9b6ff", "#ffe3f1", "#b8e3a6", "#9bd88a", "#b8e39a", "garden"};
        default: return {"#8fd8fb", "#fff6dc", "#c8e28e", "#add66c", "#dcc47a", "trees"};
    }
}

std::string tree(const std::string& name, double cx, double bottom, double height, const std::string& ids,
                 double opacity = 1) {
    const Subject& subject = *findSubject(name);
    const double width = height * subject.width / subject.height;
    return "<g opacity=\"" + num(opacity) + "\">" +
           placeSubject(subject, cx - width / 2, bottom - height, width, height, 5, ids) + "</g>\n";
}

std::string water(double cx, double cy, double rx, double ry) {
    return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) +
           "\" fill=\"#5ac8fa\" stroke=\"" + kInk + "\" stroke-width=\"6\"/>\n<ellipse cx=\"" + num(cx) + "\" cy=\"" +
           num(cy + ry * 0.12) + "\" rx=\"" + num(rx * 0.86) + "\" ry=\"" + num(ry * 0.7) + "\" fill=\"#3fb0ea\"/>\n" +
           "<path d=\"M" + num(cx - rx * 0.5) + "," + num(cy - ry * 0.3) + " q" + num(rx * 0.08) + "," + num(-ry * 0.1) + " " +
           num(rx * 0.16) + ",0 M" + num(cx + rx * 0.2) + "," + num(cy + ry * 0.1) + " q" + num(rx * 0.08) + "," +
           num(-ry * 0.1) + " " + num(rx * 0.16) + ",0\" fill=\"none\" stroke=\"#fff\" stroke-width=\"8\" "
           "stroke-linecap=\"round\"/>\n";
}

std::string reeds(double x, double bottom, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const double rx = x + i * 22, top = bottom - 90 - (i % 3) * 30;
        out += "<path d=\"M" + num(rx) + "," + num(bottom) + " Q" + num(rx - 6) + "," + num((bottom + top) / 2) + " " +
               num(rx + 4) + "," + num(top) + "\" fill=\"none\" stroke=\"#2e8b57\" stroke-width=\"8\" stroke-linecap=\"round\"/>"
               "<ellipse cx=\"" + num(rx + 4) + "\" cy=\"" + num(top + 16) + "\" rx=\"8\" ry=\"20\" fill=\"#a0643c\" stroke=\"" +
               kInk + "\" stroke-width=\"4\"/>\n";
    }
    return out;
}

std::string flowers(double x0, double x1, double y, int seed) {
    std::string out;
    const char* colours[4] = {"#ff96be", "#ffd13b", "#fff", "#9664d2"};
    for (int i = 0; i < 14; ++i) {
        const double x = x0 + (x1 - x0) * std::fmod(i * 0.618 + seed * 0.13, 1.0);
        const double fy = y + std::fmod(i * 37.0, 60.0);
        out += emblem("star", x, fy, 12, colours[(i + seed) % 4], kInk, 3);
    }
    return out;
}

std::string features(const Scene& scene, double w, double h, double horizon) {
    std::string out;
    const std::string& f = scene.feature;
    if (f == "trees" || f == "sunset" || f == "dry") {
        out += tree("acacia", w * 0.1, horizon + 30, h * 0.3, "a1", 0.8) + tree("acacia", w * 0.56, horizon + 20, h * 0.22, "a2", 0.7) +
               tree("acacia", w * 0.93, horizon + 36, h * 0.34, "a3", 0.8);
    } else if (f == "forest") {
        for (int i = 0; i < 9; ++i) {
            const double x = w * (0.03 + i * 0.12);
            out += "<circle cx=\"" + num(x) + "\" cy=\"" + num(horizon - 60 - (i % 2) * 40) + "\" r=\"" + num(110 + (i % 3) * 20) +
                   "\" fill=\"#3f8f4f\" stroke=\"" + kInk + "\" stroke-width=\"6\"/>\n";
        }
        out += hill(w, h, horizon, 12, 5, 0.2, scene.near);
        out += "<path d=\"M" + num(w * 0.06) + "," + num(h) + " L" + num(w * 0.07) + "," + num(h * 0.2) + " L" + num(w * 0.1) + "," +
               num(h * 0.2) + " L" + num(w * 0.11) + "," + num(h) + " Z\" fill=\"#8a5a34\" stroke=\"" + kInk +
               "\" stroke-width=\"6\"/>\n<path d=\"M" + num(w * 0.09) + "," + num(h * 0.44) + " Q" + num(w * 0.3) + "," +
               num(h * 0.36) + " " + num(w * 0.42) + "," + num(h * 0.3) + "\" fill=\"none\" stroke=\"" + kInk +
               "\" stroke-width=\"30\" stroke-linecap=\"round\"/><path d=\"M" + num(w * 0.09) + "," + num(h * 0.44) + " Q" +
               num(w * 0.3) + "," + num(h * 0.36) + " " + num(w * 0.42) + "," + num(h * 0.3) +
               "\" fill=\"none\" stroke=\"#8a5a34\" stroke-width=\"18\" stroke-linecap=\"round\"/>\n" +
               "<circle cx=\"" + num(w * 0.08) + "\" cy=\"" + num(h * 0.16) + "\" r=\"" + num(h * 0.2) + "\" fill=\"#2e8b57\" stroke=\"" +
               kInk + "\" stroke-width=\"6\"/>\n";
    } else if (f == "pond") {
        out += water(w * 0.4, h * 0.86, w * 0.34, h * 0.16) + reeds(w * 0.04, h * 0.9, 6) + reeds(w * 0.9, h * 0.88, 5);
    } else if (f == "lake") {
        out += water(w * 0.42, h * 0.88, w * 0.42, h * 0.16) + reeds(w * 0.02, h * 0.94, 5);
    } else if (f == "baobabs") {
        out += tree("baobab", w * 0.52, horizon + 40, h * 0.34, "b1", 0.75) + tree("baobab", w * 0.76, horizon + 30, h * 0.26, "b2", 0.7);
    } else if (f == "river") {
        // The banks start and end outside the picture, so no outline runs down its sides.
        out += "<path d=\"M-20," + num(h * 0.7) + " L0," + num(h * 0.7) + " Q" + num(w * 0.35) + "," + num(h * 0.62) + " " +
               num(w * 0.55) + "," + num(h * 0.74) + " T" + num(w) + "," + num(h * 0.66) + " L" + num(w + 20) + "," +
               num(h * 0.66) + " L" + num(w + 20) + "," + num(h + 20) + " L-20," + num(h + 20) + " Z\" fill=\"#5ac8fa\" stroke=\"" +
               kInk + "\" stroke-width=\"6\"/>\n" + "<path d=\"M0," + num(h * 0.82) + " Q" + num(w * 0.4) + "," + num(h * 0.76) +
               " " + num(w) + "," + num(h * 0.8) + " L" + num(w) + "," + num(h) + " L0," + num(h) + " Z\" fill=\"#3fb0ea\"/>\n" +
               reeds(w * 0.64, h * 0.66, 4);
    } else if (f == "rocks") {
        out += rock(w * 0.22, h * 0.74, w * 0.3, h * 0.16, "#c2a27e") + rock(w * 0.45, h * 0.8, w * 0.12, h * 0.06, "#b89a78") +
               rock(w * 0.78, h * 0.66, w * 0.16, h * 0.14, "#c8ab88");
    } else if (f == "night") {
        // Stars stay in the sky above the far hills; the tree is solid and the veil of night darkens it.
        for (int i = 0; i < 40; ++i)
            out += emblem("star", std::fmod(i * 0.382, 1.0) * w, 24 + std::fmod(i * 0.618 * 0.7, 0.5) * (horizon - 150),
                          6 + (i % 3) * 3, "#fff6b0");
        out += hill(w, h, horizon - 30, 34, static_cast<int>(w / 700) + 1, 0.15, scene.far) +
               "<filter id=\"dusk\"><feColorMatrix type=\"matrix\" values=\"0.5 0 0 0 0.02 0 0.55 0 0 0.05 0 0 0.75 0 "
               "0.14 0 0 0 1 0\"/></filter>\n<g filter=\"url(#dusk)\">" + tree("acacia", w * 0.4, horizon + 30, h * 0.26, "n1") + "</g>\n" +
               hill(w, h, horizon + 20, 22, static_cast<int>(w / 500) + 1, 0.55, scene.near) +
               hill(w, h, horizon + 70, 12, static_cast<int>(w / 600) + 1, 0.35, scene.ground) +
               "<g opacity=\"0.35\">" + hill(w, h, horizon - 30, 34, static_cast<int>(w / 700) + 1, 0.15, "#1b2766") + "</g>\n";
        for (int i = 0; i < 12; ++i) {
            const double fx = std::fmod(i * 0.27, 0.85) * w, fy = horizon + 110 + std::fmod(i * 53.0, 200.0);
            out += "<circle cx=\"" + num(fx) + "\" cy=\"" + num(fy) + "\" r=\"16\" fill=\"#fff6b0\" fill-opacity=\"0.3\"/>"
                   "<circle cx=\"" + num(fx) + "\" cy=\"" + num(fy) + "\" r=\"6\" fill=\"#fff6b0\"/>\n";
        }
    } else if (f == "plain") {
        // A wide golden plain under a snow-capped mountain, with termite mounds and one far acacia.
        out += "<path d=\"M" + num(w * 0.3) + "," + num(horizon + 30) + " L" + num(w * 0.5) + "," + num(h * 0.12) + " L" +
               num(w * 0.56) + "," + num(h * 0.1) + " L" + num(w * 0.78) + "," + num(horizon + 30) + " Z\" fill=\"#9aa8c8\" stroke=\"" +
               kInk + "\" stroke-width=\"6\" stroke-linejoin=\"round\"/>\n<path d=\"M" + num(w * 0.455) + "," + num(h * 0.2) + " L" +
               num(w * 0.5) + "," + num(h * 0.12) + " L" + num(w * 0.56) + "," + num(h * 0.1) + " L" + num(w * 0.6) + "," +
               num(h * 0.19) + " Q" + num(w * 0.57) + "," + num(h * 0.23) + " " + num(w * 0.53) + "," + num(h * 0.2) + " Q" +
               num(w * 0.49) + "," + num(h * 0.24) + " " + num(w * 0.455) + "," + num(h * 0.2) + " Z\" fill=\"#fff\" stroke=\"" +
               kInk + "\" stroke-width=\"5\" stroke-linejoin=\"round\"/>\n" +
               hill(w, h, horizon - 4, 18, static_cast<int>(w / 500) + 1, 0.3, scene.near) +
               tree("acacia", w * 0.84, horizon + 24, h * 0.2, "p1");
        for (const auto& [mx, size] : {std::pair<double, double>{0.14, 1.0}, {0.22, 0.6}, {0.66, 0.8}})
            out += "<path d=\"M" + num(w * mx - 50 * size) + "," + num(horizon + 130) + " Q" + num(w * mx - 30 * size) + "," +
                   num(horizon + 130 - 150 * size) + " " + num(w * mx) + "," + num(horizon + 130 - 170 * size) + " Q" +
                   num(w * mx + 30 * size) + "," + num(horizon + 130 - 150 * size) + " " + num(w * mx + 50 * size) + "," +
                   num(horizon + 130) + " Z\" fill=\"#c98a52\" stroke=\"" + kInk + "\" stroke-width=\"6\" stroke-linejoin=\"round\"/>\n";
        out += "<path d=\"M" + num(w * 0.38) + "," + num(h + 10) + " Q" + num(w * 0.46) + "," + num(h * 0.75) + " " + num(w * 0.52) +
               "," + num(horizon + 80) + "\" fill=\"none\" stroke=\"#f0d79a\" stroke-width=\"60\" stroke-linecap=\"round\"/>\n";
    } else if (f == "garden") {
        out += "<g opacity=\"0.6\">" + placeSubject(*findSubject("rainbow"), w * 0.35, h * 0.12, w * 0.3, h * 0.3, 5, "r1") + "</g>\n" +
               tree("flower", w * 0.06, h * 0.96, h * 0.3, "g1") + tree("flower", w * 0.55, h * 0.96, h * 0.22, "g2") +
               tree("flower", w * 0.97, h * 0.96, h * 0.28, "g3");
    }
    if (f == "dry") out += rock(w * 0.3, horizon + 140, 160, 70, "#cfae80") + rock(w * 0.72, horizon + 120, 120, 50, "#cfae80");
    return out;
}

}  // namespace

std::string landscapeBody(const Art& art, const StickerLevel& level) {
    const Scene scene = sceneOf(level.key);
    const double w = level.width, h = level.height, horizon = h * 0.45;
    std::string body = skyGradient("sky", w, h, scene.skyTop, scene.skyBottom);
    if (scene.feature != "night") body += cloud(w * 0.2, h * 0.14, h * 0.12) + cloud(w * 0.6, h * 0.1, h * 0.1) + cloud(w * 0.9, h * 0.2, h * 0.08);
    if (scene.feature != "night") {
        body += hill(w, h, horizon - 30, 34, static_cast<int>(w / 700) + 1, 0.15, scene.far);
        body += hill(w, h, horizon + 20, 22, static_cast<int>(w / 500) + 1, 0.55, scene.near);
        body += hill(w, h, horizon + 70, 12, static_cast<int>(w / 600) + 1, 0.35, scene.ground);
    }
    body += features(scene, w, h, horizon);
    body += grassTufts(0, w, horizon + 90, 30, art.c("grass"), art.c("leaf"), level.key) +
            grassTufts(0, w, h * 0.7, 26, art.c("grass"), art.c("leaf"), level.key + 20);
    if (scene.feature == "garden" || scene.feature == "trees") body += flowers(0, w, h * 0.62, level.key);
    return body;
}

std::string foregroundBody(const Art& art, const StickerLevel& level) {
    const double w = level.width, h = level.height;
    std::string body = grassTufts(0, w, h + 4, 64, art.c("grass"), art.c("leaf"), level.key + 40);
    body += rock(w * 0.03, h + 4, 220, 90, "#b89a78") + rock(w * 0.97, h + 4, 240, 110, "#b89a78");
    for (double x : {w * 0.0, w * 1.0})
        body += "<g transform=\"translate(" + num(x) + " " + num(h) + ")\">" +
                "<path d=\"M0,0 Q-40,-200 20,-300 Q60,-160 60,0 Z M0,0 Q80,-220 160,-240 Q110,-120 70,0 Z M0,0 Q-120,-160 -160,-220 "
                "Q-60,-200 -20,0 Z\" fill=\"" + art.c("leaf") + "\" stroke=\"" + kInk + "\" stroke-width=\"6\" "
                "stroke-linejoin=\"round\"/></g>\n";
    return body;
}

}  // namespace assetgen

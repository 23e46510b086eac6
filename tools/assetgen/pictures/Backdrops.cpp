/*
 * Composes two whole scenes as SVG text by appending layers from back to front: sky, distant hills
 * and trees, nearer ground, then the details on top. Positions and most sizes are fractions of w
 * and h, so one layout serves different screen shapes. Both scenes place their subjects through
 * standing, giving each placement within a scene its own ids string. Moving a layer in the
 * concatenation changes what covers what.
 */
#include "tools/assetgen/pictures/Backdrops.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Pen.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Subjects.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979;

// subject standing with its feet on ground, height tall, centred on cx.
std::string standing(const std::string& name, double cx, double ground, double height, double line,
                     const std::string& ids) {
    // The result is dereferenced unchecked, so name must be one that findSubject knows.
    const Subject& subject = *findSubject(name);
    // Keeps the subject's proportions: a 380 x 140 subject at height 70 becomes 190 wide.
    const double width = height * subject.width / subject.height;
    return placeSubject(subject, cx - width / 2, ground - height, width, height, line, ids);
}

std::string sunWithRays(double cx, double cy, double r) {
    std::string rays = "<g fill=\"#fff3b0\" fill-opacity=\"0.45\">";
    for (int i = 0; i < 14; ++i) {
        // Rays sit 1/14 of a turn apart and each spans half of that, so rays and gaps are equally
        // wide.
        const double a = 2 * kPi * i / 14, half = kPi / 28;
        rays += "<path d=\"M" + num(cx) + "," + num(cy) + " L" + num(cx + std::cos(a - half) * r * 5) + "," +
                num(cy + std::sin(a - half) * r * 5) + " L" + num(cx + std::cos(a + half) * r * 5) + "," +
                num(cy + std::sin(a + half) * r * 5) + " Z\"/>";
    }
    // The halo and the disc follow the rays to hide the point where the wedges meet.
    return rays + "</g>\n<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r * 1.25) +
           "\" fill=\"#fff3b0\" fill-opacity=\"0.6\"/>\n<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" +
           num(r) + "\" fill=\"#ffd13b\" stroke=\"" + kInk + "\" stroke-width=\"8\"/>\n";
}

}  // namespace

std::string titleCard(const Art& art, double w, double h) {
    const double ground = h * 0.9, line = h * 0.006;
    std::string body = skyGradient("sky", w, h, "#6cc6f5", "#fff0c4") + sunWithRays(w * 0.5, h * 0.62, h * 0.14) +
                       cloud(w * 0.12, h * 0.12, h * 0.1) + cloud(w * 0.86, h * 0.16, h * 0.09) +
                       hill(w, h, h * 0.6, h * 0.03, 3, 0.1, "#bfe08a", kInk) +
                       standing("acacia", w * 0.1, h * 0.64, h * 0.22, line, "a1") +
                       standing("acacia", w * 0.88, h * 0.63, h * 0.2, line, "a2") +
                       hill(w, h, h * 0.72, h * 0.025, 2, 0.6, art.c("grass"), kInk) +
                       grassTufts(0, w, h * 0.74, h * 0.03, art.c("grass"), art.c("leaf"), 3);
    // The friends stand in a row, the tall ones at the back and sides; the row spreads with the width.
    struct Friend {
        const char* name;
        double x, height, lift;
    };
    // x is a fraction of the width, height and lift are fractions of h. The giraffe's feet are at
    // 0.9h - 0.05h = 0.85h and its top at 0.35h. Array order is also paint order.
    const Friend friends[] = {{"giraffe", 0.14, 0.5, 0.05}, {"elephant", 0.31, 0.3, 0.02}, {"lion", 0.5, 0.26, 0.0},
                              {"zebra", 0.68, 0.24, 0.02},  {"monkey", 0.84, 0.2, 0.03},  {"meerkat", 0.95, 0.17, 0.0}};
    int n = 0;
    for (const Friend& f : friends)
        body += standing(f.name, w * f.x, ground - h * f.lift, h * f.height, line, "f" + std::to_string(n++));
    // Added after the friends so that this grass lies in front of them.
    body += grassTufts(0, w, h + 4, h * 0.05, art.c("grass"), art.c("leaf"), 11);
    // The smaller limit wins: 1600 x 900 gives 153 from the height, 1000 x 900 gives 110 from the
    // width. The plate behind is 6.4 sizes wide whatever the text, so a longer kAppName needs new
    // factors here.
    const double titleSize = std::min(h * 0.17, w * 0.11);
    body += "<rect x=\"" + num(w / 2 - titleSize * 3.2) + "\" y=\"" + num(h * 0.2 - titleSize * 0.75) + "\" width=\"" +
            num(titleSize * 6.4) + "\" height=\"" + num(titleSize * 1.5) + "\" rx=\"" + num(titleSize * 0.75) +
            "\" fill=\"#fff\" fill-opacity=\"0.35\"/>\n" +
            label(kAppName, w / 2, h * 0.2, titleSize, art.c("yellow"), kInk, "DejaVu Sans");
    return svgDocument(w, h, body);
}

std::string paintBackground(const Art& art, double w, double h) {
    std::string body = skyGradient("sky", w, h, "#cdeefc", "#fdf6e3") + cloud(w * 0.1, h * 0.1, h * 0.07, 0.8) +
                       cloud(w * 0.9, h * 0.08, h * 0.06, 0.8) + hill(w, h, h * 0.7, h * 0.02, 2, 0.2, "#dcefbf") +
                       "<g opacity=\"0.5\">" + standing("acacia", w * 0.07, h * 0.74, h * 0.2, 4, "a1") +
                       standing("acacia", w * 0.94, h * 0.73, h * 0.17, 4, "a2") + "</g>\n" +
                       hill(w, h, h * 0.8, h * 0.015, 2, 0.7, "#cfe7a8") + hill(w, h, h * 0.9, h * 0.01, 3, 0.4, "#f1dfb4");
    // Soft dabs of the palette along the top and the foot, like paint flicked off a brush.
    const char* dabs[] = {"red", "orange", "yellow", "grass", "sky", "blue", "purple", "pink"};
    for (int i = 0; i < 16; ++i) {
        // Multiples of 0.618, taken modulo 1, scatter the dabs without clumps and identically on
        // each run: i = 1 lands at 0.611w, i = 2 at 0.252w.
        const double x = w * (0.03 + 0.94 * std::fmod(i * 0.618, 1.0));
        // Odd dabs go to the foot, even ones to the top. As the eight colours repeat with an even
        // period, red, yellow, sky and purple stay on top and the others below.
        const double y = i % 2 ? h * (0.94 + 0.03 * std::fmod(i * 0.37, 1.0)) : h * (0.03 + 0.03 * std::fmod(i * 0.71, 1.0));
        body += "<circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"" + num(h * (0.008 + 0.006 * (i % 3))) + "\" fill=\"" +
                art.c(dabs[i % 8]) + "\" fill-opacity=\"0.45\"/>\n";
    }
    return svgDocument(w, h, body);
}

}  // namespace assetgen

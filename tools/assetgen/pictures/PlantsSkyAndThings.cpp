// Trees, flowers, insects, the sky and the things of a savannah village.
#include <cmath>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Subjects.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979;
const std::string kYellow = "#ffd13b", kLeaf = "#2e8b57", kGrass = "#8cc84b", kRed = "#e63946", kBrown = "#a0643c";

// Each inner list is x, y and radius, read through a bare pointer, so it must hold at least three
// numbers. Merging gives the circles one shared outline, like a cloud or a treetop.
std::string blobs(const Pen& p, std::initializer_list<std::initializer_list<double>> circles, const std::string& fill) {
    std::string out;
    for (const auto& c : circles) {
        const double* v = c.begin();
        out += p.circle(v[0], v[1], v[2], fill);
    }
    return p.merged(out);
}

std::string face(const Pen& p, double cx, double cy, double size) {
    return p.eye(cx - size * 0.4, cy - size * 0.1, size * 0.12) + p.eye(cx + size * 0.4, cy - size * 0.1, size * 0.12) +
           p.stroke("M" + num(cx - size * 0.25) + "," + num(cy + size * 0.2) + " Q" + num(cx) + "," + num(cy + size * 0.45) +
                    " " + num(cx + size * 0.25) + "," + num(cy + size * 0.2)) +
           p.cheek(cx - size * 0.6, cy + size * 0.2, size * 0.13) + p.cheek(cx + size * 0.6, cy + size * 0.2, size * 0.13);
}

// The trunk is painted after the branches and leaves, so it hides the feet of all three branches
// and the lowest leaves.
std::string baobab(const Pen& p) {
    const std::string bark = "#b58a63";
    return p.tube("M120,150 Q90,110 60,104", 22, bark) + p.tube("M180,150 Q214,108 246,106", 22, bark) +
           p.tube("M150,140 Q150,100 156,70", 22, bark) +
           blobs(p, {{56, 92, 40}, {96, 70, 44}, {150, 54, 50}, {206, 66, 46}, {248, 92, 40}, {150, 96, 44}}, kLeaf) +
           p.path("M110,140 Q100,260 96,360 Q94,404 150,406 Q206,404 204,360 Q200,260 190,140 Q150,124 110,140 Z", bark) +
           p.stroke("M130,190 Q126,280 130,380 M168,200 Q174,290 170,380", 0.6);
}

// Trunk and branches share one path, so tube lays down all the ink before any bark and no outline
// cuts across the forks. The leaves follow and cover the tips of the two upper branches.
std::string acacia(const Pen& p) {
    const std::string bark = "#8a5a34";
    return p.tube("M160,250 L160,150 Q150,110 100,84 M160,150 Q170,110 226,86 M160,170 Q190,140 250,120", 16, bark) +
           blobs(p, {{40, 80, 28}, {90, 62, 36}, {150, 54, 40}, {210, 58, 38}, {270, 72, 32}, {296, 92, 20}, {24, 96, 18},
                     {160, 84, 30}, {100, 88, 26}, {226, 88, 28}},
                 "#5fae4b");
}

// Left and right mirror each other about x 110, so a wing at x 62 pairs with one at 158 and the
// angle changes sign. The body comes after the wings to cover their inner ends.
std::string butterfly(const Pen& p) {
    const std::string pink = "#ff96be", purple = "#9664d2";
    return p.ellipse(62, 70, 48, 44, pink, -20) + p.ellipse(158, 70, 48, 44, pink, 20) + p.ellipse(72, 130, 34, 30, purple, 20) +
           p.ellipse(148, 130, 34, 30, purple, -20) +
           p.flat(p.circle(60, 66, 16, kYellow) + p.circle(160, 66, 16, kYellow) + p.circle(72, 132, 10, "#fff") +
                  p.circle(148, 132, 10, "#fff")) +
           p.stroke("M104,48 Q92,18 74,14 M116,48 Q128,18 146,14", 0.8) + p.flat(p.circle(74, 14, 5, kInk) + p.circle(146, 14, 5, kInk)) +
           p.ellipse(110, 100, 14, 56, "#5a4e66") + p.eye(104, 64, 3.5) + p.eye(116, 64, 3.5);
}

std::string sun(const Pen& p) {
    std::string rays;
    for (int i = 0; i < 12; ++i) {
        // Rays stand 30 degrees apart. Their bases lie at radius 72, inside the disc of 76 painted
        // afterwards, so no gap shows, and their tips at 114 leave 6 units to the edge of the
        // 240-wide drawing.
        const double a = 2 * kPi * i / 12;
        const double w = kPi / 26;
        rays += "M" + num(120 + std::cos(a - w) * 72) + "," + num(120 + std::sin(a - w) * 72) + " L" +
                num(120 + std::cos(a) * 114) + "," + num(120 + std::sin(a) * 114) + " L" +
                num(120 + std::cos(a + w) * 72) + "," + num(120 + std::sin(a + w) * 72) + " Z ";
    }
    return p.path(rays, "#ffb13b") + p.circle(120, 120, 76, kYellow) + face(p, 120, 120, 64);
}

// Two arcs between the same points bulge left by different amounts and leave a crescent. The
// points are about 165.5 apart, more than twice the inner radius of 80, so SVG enlarges that arc
// to a half circle of radius about 82.8. The star sits in the hollow.
std::string moon(const Pen& p) {
    return p.path("M150,20 A100,100 0 1 0 220,170 A80,80 0 1 1 150,20 Z", "#fff096") +
           p.stroke("M54,120 q10,8 20,0", 0.8) + p.stroke("M92,150 q10,8 20,0", 0.8) +
           p.stroke("M64,166 Q82,184 100,172", 0.8) + p.cheek(56, 150, 9) +
           p.path("M190,56 l6,14 l15,1 l-12,9 l4,15 l-13,-8 l-13,8 l4,-15 l-12,-9 l15,-1 Z", kYellow);
}

// The yellow band is written twice with the same path, once as a fill and once as an outline, so
// both copies must change together. It covers the lower points of the zigzag at y 200, and the
// skin hides the shell's straight top.
std::string drum(const Pen& p) {
    const std::string skin = "#fff3d6", wood = "#e63946";
    return p.path("M40,60 L200,60 L176,230 Q120,250 64,230 Z", wood) +
           p.stroke("M48,90 L80,200 L112,90 L144,200 L176,90 L192,110 M48,90 L60,110", 0.7) +
           p.flat(p.path("M56,180 Q120,196 184,180 L180,204 Q120,220 60,204 Z", "#ffd13b")) +
           p.path("M56,180 Q120,196 184,180 L180,204 Q120,220 60,204 Z", "none") + p.ellipse(120, 60, 84, 26, skin) +
           p.flat(p.ellipse(104, 54, 40, 9, "#fff"));
}

// The roof is painted over the wall's top edge, and the grass strip over the feet of wall and
// door. A quadratic curve reaches only halfway to its control point, so the roof's peak is at y
// 63, not -10.
std::string hut(const Pen& p) {
    const std::string wall = "#e8b878", straw = "#ffd13b";
    return p.rect(50, 120, 180, 124, 14, wall) + p.path("M110,244 L110,176 Q140,150 170,176 L170,244 Z", "#6b4426") +
           p.path("M20,136 Q140,-10 260,136 Q140,156 20,136 Z", straw) +
           p.stroke("M60,116 L100,60 M100,128 L124,52 M156,52 L180,128 M220,116 L180,60", 0.6) +
           p.rect(56, 160, 34, 30, 8, "#5ac8fa") + p.rect(190, 160, 34, 30, 8, "#5ac8fa") + p.rect(30, 240, 220, 12, 6, kGrass);
}

// The shell string serves only as the clip for the spots and has to match the red ellipse drawn
// below, or spots near the rim would be cut in the wrong place.
std::string ladybug(const Pen& p) {
    const std::string shell = "<ellipse cx=\"110\" cy=\"118\" rx=\"86\" ry=\"74\"/>";
    std::string spots;
    const double xy[][3] = {{76, 90, 14}, {144, 90, 14}, {64, 144, 12}, {156, 144, 12}, {110, 170, 10}};
    for (const auto& s : xy) spots += p.circle(s[0], s[1], s[2], kInk);
    return p.stroke("M40,110 L12,100 M40,140 L10,150 M180,110 L208,100 M180,140 L210,150", 1) +
           p.stroke("M90,34 Q80,10 66,8 M130,34 Q140,10 154,8", 0.8) + p.circle(110, 52, 34, "#3a3040") +
           p.eye(98, 48, 5) + p.eye(122, 48, 5) + p.ellipse(110, 118, 86, 74, kRed) + p.clipped("bug", shell, spots) +
           p.stroke("M110,48 L110,190", 1) + p.flat(p.ellipse(76, 72, 20, 8, "#fff", -20));
}

std::string flower(const Pen& p) {
    std::string petals;
    for (int i = 0; i < 8; ++i) {
        const double a = 360.0 * i / 8;
        // Petals turn about (100,96), the flower's middle, in steps of 45 degrees. Pen::ellipse
        // would turn each about its own centre, so the element is written out here. The inner ends
        // reach within 10 of the middle and vanish under the yellow disc of radius 30.
        petals += "<ellipse cx=\"100\" cy=\"52\" rx=\"22\" ry=\"34\" fill=\"#ff96be\" transform=\"rotate(" + num(a) +
                  " 100 96)\"/>\n";
    }
    return p.tube("M100,140 Q96,200 100,250", 12, kLeaf) + p.path("M98,210 Q60,170 30,190 Q60,226 98,214 Z", kGrass) +
           p.path("M102,190 Q140,150 170,170 Q140,206 102,194 Z", kGrass) + petals + p.circle(100, 96, 30, kYellow) +
           face(p, 100, 96, 26);
}

// The stripes are taller than the body and are trimmed by a clip of the same ellipse. They cover
// the inner half of the body's outline, so the ellipse is drawn again without fill to restore it.
std::string bee(const Pen& p) {
    const std::string body = "<ellipse cx=\"110\" cy=\"112\" rx=\"72\" ry=\"50\"/>";
    return p.ellipse(86, 50, 30, 40, "#dff4ff", -20) + p.ellipse(136, 50, 30, 40, "#dff4ff", 20) +
           p.path("M180,112 L206,104 L184,124 Z", kInk) + p.ellipse(110, 112, 72, 50, kYellow) +
           p.clipped("bee", body,
                     "<g fill=\"" + std::string(kInk) + "\"><rect x=\"96\" y=\"50\" width=\"18\" height=\"130\"/>"
                                                        "<rect x=\"134\" y=\"50\" width=\"18\" height=\"130\"/>"
                                                        "<rect x=\"168\" y=\"50\" width=\"18\" height=\"130\"/></g>") +
           p.ellipse(110, 112, 72, 50, "none") + face(p, 64, 110, 30) + p.stroke("M50,72 Q40,40 26,36 M72,66 Q70,36 60,26", 0.8);
}

std::string rainbow(const Pen& p) {
    const char* bands[6] = {"#e63946", "#ff8c42", "#ffd13b", "#8cc84b", "#5ac8fa", "#9664d2"};
    std::string arcs;
    for (int i = 0; i < 6; ++i) {
        // Radii run from 130 down to 50 in steps of 16, equal to the stroke width, so neighbouring
        // bands touch without a gap. The outermost band reaches 130 + 8 = 138, and butt caps end
        // the bands flat at y 170.
        const double r = 130 - i * 16;
        arcs += "<path d=\"M" + num(150 - r) + ",170 A" + num(r) + "," + num(r) + " 0 0 1 " + num(150 + r) +
                ",170\" fill=\"none\" stroke=\"" + bands[i] + "\" stroke-width=\"16\" stroke-linecap=\"butt\"/>\n";
    }
    return "<path d=\"M12,170 A138,138 0 0 1 288,170 L242,170 A92,92 0 0 0 58,170 Z\" fill=\"#fff\"/>\n" + p.flat(arcs) +
           "<path d=\"M12,170 A138,138 0 0 1 288,170 L242,170 A92,92 0 0 0 58,170 Z\" fill=\"none\"/>\n" +
           blobs(p, {{30, 170, 24}, {58, 176, 20}, {12, 182, 14}}, "#fff") +
           blobs(p, {{270, 170, 24}, {242, 176, 20}, {288, 182, 12}}, "#fff");
}

}  // namespace

// The two numbers give the width and height of the space each function draws in, as with the sun,
// centred on (120,120) in 240 by 240. Changing them without the drawing's coordinates would shift
// or crop it. Other pictures ask for these subjects by name.
std::vector<Subject> plantsSkyAndThings() {
    return {{"baobab", 300, 420, baobab}, {"acacia", 320, 260, acacia}, {"butterfly", 220, 180, butterfly},
            {"sun", 240, 240, sun},       {"moon", 240, 240, moon},     {"drum", 240, 260, drum},
            {"hut", 280, 260, hut},       {"ladybug", 220, 200, ladybug}, {"flower", 200, 260, flower},
            {"bee", 220, 180, bee},       {"rainbow", 300, 200, rainbow}};
}

}  // namespace assetgen

// The big animals of the savannah, each in the proportions of its sticker.
#include <cmath>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Subjects.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979;
// kPink fills the inner ears of both the elephant and the rhino, so changing it here recolours
// both. kGold belongs to the lion alone; the cheetah keeps its own gold.
const std::string kGold = "#f9b233", kMane = "#c8621e", kPink = "#ff96be", kCream = "#fff3d6";

// The xs are left edges and all legs of a call share one top. The animals add their legs before
// the body, which then hides the upper ends, so y has to lie inside the body's outline: the lion's
// legs start at 150 while its body reaches down to 182.
std::string legs(const Pen& p, std::initializer_list<double> xs, double y, double w, double h, const std::string& fill) {
    std::string out;
    for (double x : xs) out += p.rect(x, y, w, h, w * 0.45, fill);
    return out;
}

// The centres are spread evenly round a full turn, starting on the right. A count of 0 gives an
// empty string, since the division sits inside the loop. For the lion's mane, 12 circles at
// distance 56 have centres about 29 apart, so with radius 24 they overlap and leave no gap.
std::string ring(const Pen& p, double cx, double cy, double distance, double r, int count, const std::string& fill) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * kPi * i / count;
        out += p.circle(cx + std::cos(a) * distance, cy + std::sin(a) * distance, r, fill);
    }
    return out;
}

// A quadratic curve passes halfway to its control point, so the mouth is 2w wide but dips only
// 0.45w: the lion's w of 11 gives a dip of about 5.
std::string smile(const Pen& p, double cx, double cy, double w) {
    return p.stroke("M" + num(cx - w) + "," + num(cy) + " Q" + num(cx) + "," + num(cy + w * 0.9) + " " +
                    num(cx + w) + "," + num(cy));
}

// SVG paints in text order, so the order of the terms is the stacking from back to front: tail,
// legs, body, mane, ears, head, face. Moving a term changes what covers what. The mane circles
// reach 56 + 24 = 80 from the head's centre, and the plain circle of 60 beneath the head fills the
// middle.
std::string lion(const Pen& p) {
    return p.path("M222,128 Q262,122 254,78 L266,76 Q278,136 224,144 Z", kGold) + p.circle(259, 72, 15, kMane) +
           legs(p, {108, 142, 196, 228}, 150, 30, 60, kGold) + p.ellipse(172, 138, 80, 44, kGold) +
           p.merged(ring(p, 92, 96, 56, 24, 12, kMane) + p.circle(92, 96, 60, kMane)) + p.circle(64, 62, 14, kGold) +
           p.circle(120, 62, 14, kGold) + p.circle(92, 100, 44, kGold) + p.eye(76, 92, 6.5) + p.eye(108, 92, 6.5) +
           p.cheek(68, 112, 9) + p.cheek(116, 112, 9) + p.path("M83,106 L101,106 L92,117 Z", "#7a3b1e") +
           smile(p, 92, 122, 11);
}

// The ear and the trunk come before the head so that it covers their inner ends: the trunk's two
// upper corners lie within 60 of (100,124), the head's radius. The head also hides the ear up to
// about x 160, which leaves its right part to be seen. The tail line is added last and starts on
// top of the body.
std::string elephant(const Pen& p) {
    const std::string grey = "#a9b6cc";
    return p.path("M300,150 Q330,170 322,206", "none") + legs(p, {130, 168, 236, 270}, 190, 44, 96, grey) +
           p.ellipse(212, 168, 108, 78, grey) + p.ellipse(150, 132, 56, 68, grey) + p.flat(p.ellipse(152, 134, 36, 48, kPink)) +
           p.path("M72,150 Q34,190 42,246 Q46,272 72,266 Q62,236 80,204 Q96,180 104,168 Z", grey) +
           p.circle(100, 124, 60, grey) + p.path("M84,170 Q76,196 60,200 Q74,178 70,168 Z", "#fff") + p.eye(88, 112, 7.5) +
           p.eye(124, 114, 7.5) + p.cheek(76, 140, 10) + p.stroke("M312,150 Q330,176 318,204", 1);
}

// Neck and body go through p.merged together, and the foot of the neck lies well inside the body
// ellipse, so the two must move together. The horn lines end just under the edge of the head,
// which is drawn after them.
std::string giraffe(const Pen& p) {
    const std::string yellow = "#ffd13b", patch = "#d4893a";
    // Written as raw SVG so that one group carries the fill for all the patches. The last three
    // follow the leaning neck, their x falling from 70 to 60 as they climb, so a change to the
    // neck path needs them moved as well.
    std::string spots = p.flat("<g fill=\"" + patch + "\"><ellipse cx=\"92\" cy=\"240\" rx=\"16\" ry=\"12\"/>"
                               "<ellipse cx=\"130\" cy=\"232\" rx=\"18\" ry=\"13\"/><ellipse cx=\"164\" cy=\"252\" rx=\"14\" ry=\"11\"/>"
                               "<ellipse cx=\"118\" cy=\"266\" rx=\"15\" ry=\"10\"/><ellipse cx=\"70\" cy=\"200\" rx=\"8\" ry=\"10\"/>"
                               "<ellipse cx=\"64\" cy=\"160\" rx=\"8\" ry=\"10\"/><ellipse cx=\"60\" cy=\"122\" rx=\"7\" ry=\"9\"/></g>");
    return p.stroke("M184,246 Q200,270 196,300", 1) + legs(p, {70, 94, 148, 172}, 250, 20, 162, yellow) +
           p.merged(p.ellipse(122, 250, 72, 42, yellow) + p.path("M78,246 L50,96 L86,92 L118,236 Z", yellow)) + spots +
           p.stroke("M54,48 L50,22", 1) + p.stroke("M78,46 L80,20", 1) + p.flat(p.circle(50, 20, 7, patch)) +
           p.flat(p.circle(80, 18, 7, patch)) + p.ellipse(96, 56, 14, 7, yellow, -30) +
           p.ellipse(62, 76, 40, 30, yellow, -18) + p.ellipse(44, 90, 22, 17, "#ffe58a", -18) + p.eye(70, 66, 6) +
           p.flat(p.circle(36, 86, 2.6, kInk) + p.circle(48, 90, 2.6, kInk)) + p.stroke("M38,100 Q48,106 58,100");
}

std::string zebra(const Pen& p) {
    std::string bodyStripes;
    // Each stripe is 12 wide and the next begins 24 further right, so dark and light are equally
    // broad. They run from y 80 to 180, beyond the body's 84 to 172, because the clip below trims
    // them to the curve of the body.
    for (int i = 0; i < 7; ++i)
        bodyStripes += "<path d=\"M" + num(100 + i * 24) + ",80 Q" + num(110 + i * 24) + ",130 " + num(96 + i * 24) +
                       ",180 L" + num(108 + i * 24) + ",180 Q" + num(122 + i * 24) + ",130 " + num(112 + i * 24) +
                       ",80 Z\" fill=\"" + kInk + "\"/>";
    // The clip shape repeats the numbers of the white body ellipse in the return statement; change
    // both together or the stripes no longer end at the body's edge.
    const std::string body = "<ellipse cx=\"162\" cy=\"128\" rx=\"82\" ry=\"44\"/>";
    // One string serves as both the drawn neck and its clip, so the two cannot drift apart.
    const std::string neck = "M104,120 L58,56 L92,36 L136,104 Z";
    std::string legStripes;
    // These x values and the width of 26 repeat the legs call below and must match it. The bars
    // lie at y 168, 182 and 196, inside legs that run from 150 to 212.
    for (double x : {110.0, 140.0, 194.0, 222.0})
        for (int k = 0; k < 3; ++k)
            legStripes += "<rect x=\"" + num(x) + "\" y=\"" + num(168 + k * 14) + "\" width=\"26\" height=\"6\" fill=\"" +
                          kInk + "\"/>";
    // The leg bars go in before the white body so that it covers any part reaching under the
    // belly, while the body and neck stripes follow it. Head and mane come later still and hide
    // the upper end of the neck. The two clips carry different ids because both end up in the same
    // drawing.
    return p.stroke("M242,120 Q262,140 256,170", 1) + p.flat(p.circle(256, 172, 8, kInk)) +
           legs(p, {110, 140, 194, 222}, 150, 26, 62, "#fff") + p.flat(legStripes) +
           p.merged(p.ellipse(162, 128, 82, 44, "#fff") + p.path(neck, "#fff")) +
           p.clipped("zbody", body, bodyStripes) +
           p.clipped("zneck", "<path d=\"" + neck + "\"/>",
                     "<g fill=\"" + std::string(kInk) + "\"><rect x=\"60\" y=\"56\" width=\"90\" height=\"8\" transform=\"rotate(-30 100 60)\"/>"
                     "<rect x=\"70\" y=\"76\" width=\"90\" height=\"8\" transform=\"rotate(-30 110 80)\"/>"
                     "<rect x=\"80\" y=\"96\" width=\"90\" height=\"8\" transform=\"rotate(-30 120 100)\"/></g>") +
           p.path("M86,30 Q100,24 142,96 L128,106 Q100,60 80,44 Z", kInk) + p.ellipse(74, 30, 13, 6, "#fff", -70) +
           p.ellipse(58, 62, 36, 25, "#fff", -35) + p.ellipse(34, 82, 19, 16, "#8a8a9a", -35) + p.eye(62, 54, 6) +
           p.flat(p.circle(28, 82, 2.5, kInk)) + p.stroke("M30,94 Q38,96 44,90");
}

// The pale muzzle overlaps the lower part of the head, so it has to follow it. The pupils sit 2
// units inward and down from the centres of their white circles, which turns the gaze slightly
// together. The teeth come after the mouth line and interrupt it.
std::string hippo(const Pen& p) {
    const std::string purple = "#a58fd6", light = "#c9b8ee";
    return legs(p, {120, 160, 230, 266}, 140, 38, 54, purple) + p.ellipse(190, 118, 116, 64, purple) +
           p.circle(78, 40, 13, purple) + p.circle(130, 40, 13, purple) + p.rect(40, 40, 124, 96, 46, purple) +
           p.ellipse(92, 128, 72, 44, light) + p.circle(82, 48, 17, "#fff") + p.circle(126, 48, 17, "#fff") +
           p.eye(84, 50, 7) + p.eye(124, 50, 7) + p.flat(p.ellipse(70, 110, 6, 8, kInk) + p.ellipse(114, 110, 6, 8, kInk)) +
           p.stroke("M60,140 Q92,162 124,140", 0.8) + p.rect(74, 142, 10, 12, 3, "#fff") + p.rect(100, 142, 10, 12, 3, "#fff") +
           p.cheek(48, 124, 9) + p.cheek(138, 124, 9);
}

// The horns and the grey ear are added before the head path, which covers their bases; the pink of
// the ear comes after the head but stays above its edge.
std::string rhino(const Pen& p) {
    const std::string grey = "#9aa6b4";
    return p.stroke("M298,108 Q320,120 314,150", 1) + legs(p, {130, 168, 236, 266}, 150, 36, 62, grey) +
           p.ellipse(206, 122, 104, 60, grey) + p.path("M40,96 L44,30 L70,90 Z", kCream) +
           p.path("M80,82 L90,52 L102,80 Z", kCream) + p.ellipse(142, 78, 12, 20, grey, 20) +
           p.path("M150,100 Q144,168 100,168 L52,166 Q22,160 24,130 Q26,96 60,86 Q110,74 150,100 Z", grey) +
           p.flat(p.ellipse(142, 80, 5, 11, kPink, 20)) + p.eye(106, 110, 7) + p.cheek(90, 134, 10) +
           p.flat(p.circle(38, 140, 3, kInk)) + p.stroke("M44,152 Q56,158 68,150");
}

std::string cheetah(const Pen& p) {
    const std::string gold = "#ffc04d";
    std::string spots;
    // Spot centres, placed by hand inside the body ellipse around (172,92). They are drawn
    // straight after the body and are not clipped, so a spot moved too near the edge would stick
    // out.
    const double xy[][2] = {{120, 80}, {146, 96}, {172, 78}, {196, 98}, {220, 82}, {132, 112}, {184, 116},
                            {238, 104}, {160, 60}, {204, 62}};
    for (const auto& s : xy) spots += p.circle(s[0], s[1], 5.5, kInk);
    return p.tube("M254,92 Q290,100 284,150 Q282,168 270,166", 12, gold) +
           legs(p, {100, 126, 208, 234}, 104, 18, 70, gold) + p.ellipse(172, 92, 92, 38, gold) + p.flat(spots) +
           p.ellipse(36, 40, 8, 10, gold, -20) + p.ellipse(84, 40, 8, 10, gold, 20) + p.ellipse(60, 70, 34, 32, gold) +
           p.ellipse(60, 90, 13, 9, "#fff3c8") + p.eye(46, 64, 6) + p.eye(74, 64, 6) +
           p.stroke("M44,72 Q38,86 46,98", 1.1) + p.stroke("M76,72 Q82,86 74,98", 1.1) +
           p.path("M54,84 L66,84 L60,91 Z", kInk) + p.stroke("M52,96 Q60,102 68,96");
}

// Apart from the tail, the figure mirrors about x 90, half its width of 180: a part at x has its
// partner at 180 - x, such as the ears at 38 and 142. The face is two circles and a muzzle ellipse
// that overlap and pass through p.merged as one shape.
std::string monkey(const Pen& p) {
    const std::string brown = "#a0643c", face = "#f5d2a0";
    return p.tube("M130,170 Q176,170 170,120 Q166,96 150,100", 10, brown) + p.ellipse(90, 146, 48, 46, brown) +
           p.ellipse(90, 156, 28, 28, face) + p.ellipse(60, 176, 20, 14, brown) + p.ellipse(120, 176, 20, 14, brown) +
           p.circle(38, 70, 20, brown) + p.circle(142, 70, 20, brown) + p.flat(p.circle(38, 70, 11, face) + p.circle(142, 70, 11, face)) +
           p.circle(90, 68, 50, brown) +
           p.merged(p.circle(74, 64, 22, face) + p.circle(106, 64, 22, face) + p.ellipse(90, 88, 34, 22, face)) +
           p.eye(76, 64, 6.5) + p.eye(104, 64, 6.5) + p.flat(p.circle(85, 82, 2.5, kInk) + p.circle(95, 82, 2.5, kInk)) +
           smile(p, 90, 92, 12) + p.cheek(64, 86, 7) + p.cheek(116, 86, 7);
}

// This one mirrors about x 90 too, tail excepted, and the arms turn by 30 and -30 degrees to
// match. The dark masks must precede the eyes, which share their centres.
std::string meerkat(const Pen& p) {
    const std::string sand = "#d7aa6e", belly = "#f1d6a6", mask = "#6b4426";
    return p.tube("M120,280 Q162,290 158,250", 14, sand) + p.ellipse(90, 204, 48, 92, sand) +
           p.ellipse(90, 220, 28, 66, belly) + p.ellipse(62, 296, 22, 12, sand) + p.ellipse(118, 296, 22, 12, sand) +
           p.ellipse(70, 170, 12, 30, sand, 30) + p.ellipse(110, 170, 12, 30, sand, -30) +
           p.circle(54, 70, 11, sand) + p.circle(126, 70, 11, sand) +
           p.path("M50,88 Q50,42 90,42 Q130,42 130,88 Q130,120 90,136 Q50,120 50,88 Z", sand) +
           p.flat(p.ellipse(72, 86, 13, 15, mask) + p.ellipse(108, 86, 13, 15, mask)) + p.eye(72, 86, 6.5) +
           p.eye(108, 86, 6.5) + p.flat(p.ellipse(90, 116, 8, 6, kInk)) + p.stroke("M82,126 Q90,132 98,126");
}

std::string antelope(const Pen& p) {
    const std::string tan = "#d99a5b", belly = "#fff3d6";
    // The horns rise to y -6, above the top of the box, so the whole drawing is shifted down by
    // 18: they then end at 12 and the feet at 226, within the height of 230. The group opened here
    // is closed by the last term.
    return "<g transform=\"translate(0 18)\">" + p.stroke("M196,108 Q212,112 210,130", 1) +
           legs(p, {86, 106, 168, 188}, 130, 16, 78, tan) +
           p.path("M96,112 L64,50 L96,40 L130,104 Z", tan) + p.ellipse(142, 116, 66, 34, tan) +
           p.flat(p.ellipse(142, 134, 48, 12, belly)) +
           p.tube("M66,28 Q56,0 74,-6", 6, "#6b4426") + p.tube("M90,28 Q92,0 110,-4", 6, "#6b4426") +
           p.ellipse(54, 36, 16, 8, tan, -30) + p.ellipse(104, 36, 16, 8, tan, 30) +
           p.ellipse(78, 54, 26, 30, tan) + p.ellipse(78, 74, 16, 12, belly) + p.eye(68, 50, 5.5) + p.eye(90, 50, 5.5) +
           p.flat(p.circle(74, 74, 2.4, kInk) + p.circle(82, 74, 2.4, kInk)) + p.stroke("M72,82 Q78,86 84,82") + "</g>";
}

}  // namespace

// Each entry gives a name, the width and height its coordinates were laid out for, and the drawing
// function, which is passed on without being called. A drawing that grows needs its size here
// adjusted too.
std::vector<Subject> savannahMammals() {
    return {{"lion", 280, 220, lion},         {"elephant", 360, 300, elephant}, {"giraffe", 220, 420, giraffe},
            {"zebra", 280, 220, zebra},       {"hippo", 320, 200, hippo},       {"rhino", 330, 220, rhino},
            {"cheetah", 300, 180, cheetah},   {"monkey", 180, 200, monkey},     {"meerkat", 180, 320, meerkat},
            {"antelope", 240, 230, antelope}};
}

}  // namespace assetgen

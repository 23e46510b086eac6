// Birds, river animals and the small creatures of the grass.
#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Subjects.h"

namespace assetgen {

namespace {

// These strings are built during static initialisation, so the drawing functions may run only
// after that, not from another file's static initialiser.
const std::string kPink = "#ff96be", kOrange = "#ff8c42", kYellow = "#ffd13b", kGreen = "#8cc84b";

// Symmetric about x = 110: each x of the left wing becomes 220 - x in the right one, for example 8
// and 212. Change both paths together. The body and head come later and cover the wing roots.
std::string eagle(const Pen& p) {
    const std::string brown = "#8a5a34";
    return p.path("M100,74 Q60,30 8,34 Q24,50 20,58 Q36,62 34,72 Q52,74 54,84 Q80,86 100,92 Z", brown) +
           p.path("M120,74 Q160,30 212,34 Q196,50 200,58 Q184,62 186,72 Q168,74 166,84 Q140,86 120,92 Z", brown) +
           p.path("M94,100 L110,136 L126,100 Z", "#fff") + p.ellipse(110, 86, 22, 28, brown) +
           p.circle(110, 46, 24, "#fff") + p.path("M100,54 Q110,76 122,56 Z", kYellow) + p.eye(101, 42, 4.5) +
           p.eye(119, 42, 4.5);
}

// The legs go first because they start at y 140, inside the body, which reaches down to 150 and
// hides their tops. The second leg bends at 110,190 and ends at y 214, so the bird stands on one
// foot at 270. The head circle likewise covers the upper end of the neck tube.
std::string flamingo(const Pen& p) {
    return p.stroke("M84,140 L84,270 M84,270 L100,272", 1.2) + p.stroke("M96,140 L110,190 L90,214", 1.2) +
           p.ellipse(92, 120, 48, 30, kPink) + p.stroke("M108,106 Q128,118 132,128", 0.8) +
           p.tube("M58,112 Q36,80 58,60 Q80,40 64,26", 14, kPink) + p.circle(58, 26, 18, kPink) +
           p.path("M42,22 Q20,28 22,50 Q30,38 42,34 Z", "#fff") + p.path("M22,40 Q20,50 22,50 Q26,44 30,40 Z", kInk) +
           p.eye(60, 22, 4.5);
}

// Legs and white tail plumes precede the dark body, which overlaps their inner ends. The neck
// comes after the body because it starts on top of it at 60,130, and the head then covers the
// neck's end.
std::string ostrich(const Pen& p) {
    const std::string feathers = "#5a4e66";
    return p.stroke("M80,180 L74,310 L92,314", 1.3) + p.stroke("M118,180 L126,310 L144,314", 1.3) +
           p.merged(p.circle(150, 140, 26, "#fff") + p.circle(162, 116, 20, "#fff")) +
           p.merged(p.ellipse(100, 150, 68, 44, feathers) + p.circle(60, 160, 22, feathers) + p.circle(128, 176, 22, feathers)) +
           p.tube("M60,130 Q44,90 56,50", 14, kPink) + p.circle(58, 40, 22, kPink) +
           p.path("M38,40 Q14,44 14,52 Q26,56 40,52 Z", kOrange) + p.eye(60, 34, 5.5) +
           p.stroke("M52,18 Q56,8 62,16 Q66,6 70,18", 0.7);
}

// The perch is drawn first so that the tail feathers, from y 190 to about 250, hang in front of
// it. The feet are drawn last: they span y 206 to 220 and overlap the perch's upper edge at 214,
// which makes the bird grip it.
std::string parrot(const Pen& p) {
    const std::string red = "#e63946", blue = "#2864c8";
    return p.rect(10, 214, 160, 16, 8, "#a0643c") + p.path("M80,190 L70,250 L92,250 L100,190 Z", blue) +
           p.path("M104,190 L104,252 L122,246 L116,190 Z", kYellow) + p.ellipse(94, 144, 42, 58, red) +
           p.ellipse(112, 150, 22, 44, blue, -12) + p.flat(p.ellipse(112, 128, 14, 18, kYellow, -12)) +
           p.circle(84, 72, 36, red) + p.ellipse(70, 70, 14, 12, "#fff") + p.eye(70, 70, 5.5) +
           p.path("M110,62 Q140,66 130,96 Q120,84 108,86 Z", kYellow) + p.rect(68, 206, 14, 14, 6, "#ffb0a0") +
           p.rect(100, 206, 14, 14, 6, "#ffb0a0");
}

std::string owl(const Pen& p) {
    const std::string brown = "#8a5a34", belly = "#e8c89a";
    std::string feathers;
    // Nine small scallops in three rows. Each is 20 wide, equal to the column step, so a row joins
    // into one wavy line: the second runs from x 70 to 130 at y 172. They are built here but
    // inserted after the belly, which would otherwise cover them.
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 3; ++k)
            feathers += p.stroke("M" + num(70 + k * 20 - row * 0) + "," + num(150 + row * 22) + " q10,10 20,0", 0.6);
    // Apart from the feathers the parts mirror about x = 90. Each eye is stacked from large to
    // small, white 28, yellow 15, pupil 8; another order would bury the smaller rings.
    return p.path("M40,60 L34,16 L70,44 Z", brown) + p.path("M140,60 L146,16 L110,44 Z", brown) +
           p.ellipse(90, 140, 70, 90, brown) + p.ellipse(90, 170, 44, 56, belly) + feathers +
           p.ellipse(30, 150, 16, 48, "#6b4426", 12) + p.ellipse(150, 150, 16, 48, "#6b4426", -12) +
           p.circle(64, 92, 28, "#fff") + p.circle(116, 92, 28, "#fff") + p.circle(64, 92, 15, kYellow) +
           p.circle(116, 92, 15, kYellow) + p.eye(64, 92, 8) + p.eye(116, 92, 8) +
           p.path("M82,112 L98,112 L90,128 Z", kOrange) + p.rect(66, 224, 16, 12, 6, kOrange) +
           p.rect(98, 224, 16, 12, 6, kOrange);
}

std::string crocodile(const Pen& p) {
    const std::string green = "#4fa845", belly = "#b8e07a";
    std::string scutes;
    // Triangles 20 wide at steps of 24, leaving gaps of 4: the first spans x 150 to 170, the
    // second 174 to 194.
    for (int i = 0; i < 8; ++i) scutes += p.path("M" + num(150 + i * 24) + ",56 l10,-14 l10,14 Z", green);
    // Tail, legs and scutes come before the body, and the head after it, since the head overlaps
    // the body's front between x 110 and 124. The teeth zigzag in ten steps of 6 from x 26 to 86,
    // ending at their starting height of 84, so the fill closes along a level line just under the
    // mouth.
    return p.path("M300,86 Q350,80 376,100 Q340,110 300,110 Z", green) + p.rect(150, 92, 26, 40, 12, green) +
           p.rect(250, 92, 26, 40, 12, green) + scutes +
           p.path("M110,60 Q200,44 306,70 Q320,90 306,112 Q200,118 110,110 Z", green) +
           p.flat(p.path("M120,100 Q200,112 300,104 L300,110 Q200,118 120,108 Z", belly)) +
           p.path("M10,78 Q12,64 40,62 L120,56 L124,110 L40,104 Q8,100 10,78 Z", green) +
           p.stroke("M14,84 L118,86", 0.8) +
           p.flat("<path d=\"M26,84 l6,8 l6,-8 l6,8 l6,-8 l6,8 l6,-8 l6,8 l6,-8 l6,8 l6,-8\" fill=\"#fff\"/>") +
           p.circle(104, 48, 16, green) + p.circle(104, 46, 10, "#fff") + p.eye(106, 46, 5) +
           p.flat(p.circle(20, 70, 3, kInk));
}

// Mirrored about x = 110. The large feet are painted before the body and tuck behind it, the small
// front feet last so that they sit on it.
std::string frog(const Pen& p) {
    return p.ellipse(40, 156, 34, 16, kGreen) + p.ellipse(180, 156, 34, 16, kGreen) + p.ellipse(110, 118, 84, 56, kGreen) +
           p.flat(p.ellipse(110, 136, 52, 30, "#c8eb8c")) + p.circle(70, 62, 28, kGreen) + p.circle(150, 62, 28, kGreen) +
           p.circle(70, 60, 17, "#fff") + p.circle(150, 60, 17, "#fff") + p.eye(72, 62, 9) + p.eye(148, 62, 9) +
           p.stroke("M70,110 Q110,140 150,110", 0.9) + p.cheek(56, 106, 11) + p.cheek(164, 106, 11) +
           p.ellipse(80, 168, 18, 9, kGreen) + p.ellipse(140, 168, 18, 9, kGreen);
}

std::string fish(const Pen& p) {
    // The same ellipse appears three times: here as the clip shape, as the orange body and as the
    // closing outline. Its centre and radii must change in all three.
    const std::string body = "<ellipse cx=\"126\" cy=\"92\" rx=\"100\" ry=\"62\"/>";
    // The fins start inside the body, which hides their roots. The stripes run from y 20 to 164,
    // past the body's 30 to 154, and are clipped to it. The last ellipse has no fill, so it
    // restores the edge without covering the stripes.
    return p.path("M206,92 L270,36 Q258,92 270,150 Z", kOrange) + p.path("M90,40 Q130,0 170,40 Z", kOrange) +
           p.path("M110,146 Q130,176 160,146 Z", kOrange) + p.ellipse(126, 92, 100, 62, kOrange) +
           p.clipped("fish", body,
                     "<g fill=\"#fff\" stroke=\"" + std::string(kInk) + "\" stroke-width=\"" + num(p.line()) +
                         "\"><path d=\"M80,20 Q100,92 80,164 L104,164 Q124,92 104,20 Z\"/>"
                         "<path d=\"M150,20 Q168,92 150,164 L172,164 Q190,92 172,20 Z\"/></g>") +
           p.ellipse(126, 92, 100, 62, "none") + p.circle(56, 78, 14, "#fff") + p.eye(56, 80, 7) +
           p.stroke("M30,104 Q40,112 50,106");
}

std::string turtle(const Pen& p) {
    const std::string skin = "#a8d86a", shell = "#2e8b57";
    // The clip shape repeats the path of the shell, which is also redrawn unfilled after the
    // plates; keep the three alike.
    const std::string dome = "<path d=\"M50,130 Q56,30 140,30 Q224,30 230,130 Z\"/>";
    // The outer plates reach x 40 and 240, beyond the dome's 50 to 230, and rely on the clip. The
    // rim comes last to cover the dome's lower edge and the tops of the legs.
    return p.ellipse(76, 142, 24, 18, skin) + p.ellipse(204, 142, 24, 18, skin) + p.path("M226,120 L262,128 L228,134 Z", skin) +
           p.circle(40, 98, 30, skin) + p.eye(32, 92, 6) + p.stroke("M16,108 Q26,116 36,110") +
           p.path("M50,130 Q56,30 140,30 Q224,30 230,130 Z", shell) +
           p.clipped("shell", dome,
                     "<g fill=\"#5fb86a\" stroke=\"" + std::string(kInk) + "\" stroke-width=\"" + num(p.line() * 0.7) +
                         "\"><path d=\"M112,56 L168,56 L184,90 L168,124 L112,124 L96,90 Z\"/>"
                         "<path d=\"M40,90 L96,90 L112,124 L40,124 Z\"/><path d=\"M240,90 L184,90 L168,124 L240,124 Z\"/></g>") +
           p.path("M50,130 Q56,30 140,30 Q224,30 230,130 Z", "none") + p.rect(40, 124, 200, 18, 9, "#f2d27a");
}

// The tube ends at 180,58, under the head ellipse that starts at x 164, so head and body join
// without a seam. The tongue starts just inside the head's right edge.
std::string snake(const Pen& p) {
    const std::string green = "#8cc84b";
    return p.tube("M10,80 Q40,40 70,70 Q100,100 130,66 Q156,38 180,58", 24, green) +
           p.flat("<path d=\"M40,58 l8,6 M96,84 l8,-6 M150,50 l8,6\" stroke=\"" + std::string("#ffd13b") +
                  "\" stroke-width=\"8\" stroke-linecap=\"round\"/>") +
           p.ellipse(196, 54, 32, 24, green) + p.eye(200, 46, 5.5) + p.path("M226,60 L240,54 L234,62 L240,70 Z", "#e63946") +
           p.stroke("M206,64 Q216,68 224,62") + p.cheek(188, 64, 7);
}

}  // namespace

// The two numbers are the width and height of the box in which the function's coordinates are laid
// out, and they set the proportions when a subject is scaled. The eagle's wings, for instance,
// span x 8 to 212 of 220. A drawing that grows needs its box adjusted too.
std::vector<Subject> birdsAndWaterCreatures() {
    return {{"ostrich", 190, 330, ostrich}, {"flamingo", 150, 280, flamingo}, {"crocodile", 380, 140, crocodile},
            {"eagle", 220, 140, eagle},     {"frog", 220, 180, frog},         {"fish", 280, 180, fish},
            {"parrot", 180, 255, parrot},   {"snake", 240, 110, snake},       {"turtle", 270, 180, turtle},
            {"owl", 180, 240, owl}};
}

}  // namespace assetgen

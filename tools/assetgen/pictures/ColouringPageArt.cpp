// The drawings of the twenty colouring pages, built from a few savannah motifs.
#include <cmath>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/PageDrawing.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979;

// Starts a page with a sky that fills it. This has to be the first shape, as later shapes cover
// earlier ones.
PageDrawing framed(const std::string& sky) {
    PageDrawing page;
    page.rect(0, 0, PageDrawing::kWidth, PageDrawing::kHeight, sky);
    return page;
}

// The ends lie 40 below top and the control point 40 above it, which puts the middle of the curve
// exactly at top: for 600 the ground runs from 640 up to 600 at x 500 and back to 640. Things
// placed near the sides therefore need a larger y to touch the ground.
void ground(PageDrawing& page, double top, const std::string& colour) {
    page.path("M4," + num(top + 40) + " Q500," + num(top - 40) + " 996," + num(top + 40) +
                  " L996,746 L4,746 Z",
              colour);
}

// A quadratic curve passes halfway between its ends and its control point, so the crest lies 100
// below top. With top 420 the control point is at 294 and the crest at (746 + 294) / 2 = 520.
// halfWidth may carry the foot of the hill past the side of the page.
void hill(PageDrawing& page, double cx, double top, double halfWidth, const std::string& colour) {
    page.path("M" + num(cx - halfWidth) + ",746 Q" + num(cx) + "," + num(2 * top - 746 + 200) + " " +
                  num(cx + halfWidth) + ",746 Z",
              colour);
}

// Draws rays as separate triangles around a disc. r is the disc alone; the tips reach 1.65 r, so a
// sun of 70 needs 115.5 of room on each side. With rays at 0 the loop is skipped and a plain disc
// remains.
void sun(PageDrawing& page, double cx, double cy, double r, int rays) {
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * kPi * i / rays;
        // Half the angular width of a ray. At 8 rays it is about 12.4 degrees, so a ray takes 24.8
        // of its 45 degrees and neighbours stay apart.
        const double w = kPi / rays * 0.55;
        page.polygon({cx + std::cos(a - w) * r * 0.9, cy + std::sin(a - w) * r * 0.9, cx + std::cos(a) * r * 1.65,
                      cy + std::sin(a) * r * 1.65, cx + std::cos(a + w) * r * 0.9, cy + std::sin(a + w) * r * 0.9},
                     "orange");
    }
    // Comes after the rays because their bases lie at 0.9 r, inside the disc, which hides them.
    page.circle(cx, cy, r, "yellow");
}

// x,y is the lower left corner. The three arcs move right by 40, 78 and 52 and vertically by -34,
// -6 and +40, so the outline ends at the starting height, 170 s to the right, and Z closes it with
// a flat base. The minus signs are written as text before the numbers, so s must be positive.
void cloud(PageDrawing& page, double x, double y, double s) {
    page.path("M" + num(x) + "," + num(y) + " a" + num(30 * s) + "," + num(30 * s) + " 0 0 1 " + num(40 * s) +
                  ",-" + num(34 * s) + " a" + num(42 * s) + "," + num(42 * s) + " 0 0 1 " + num(78 * s) + ",-" +
                  num(6 * s) + " a" + num(32 * s) + "," + num(32 * s) + " 0 0 1 " + num(52 * s) + "," +
                  num(40 * s) + " Z",
              "cream");
}

// base is the y of the foot of the trunk. The crown's top is 242 s above it, so at scale 1.4 the
// tree is about 339 tall.
void acacia(PageDrawing& page, double x, double base, double s) {
    page.polygon({x - 24 * s, base, x - 16 * s, base - 120 * s, x - 60 * s, base - 170 * s, x - 46 * s,
                  base - 182 * s, x, base - 140 * s, x + 50 * s, base - 186 * s, x + 62 * s, base - 172 * s,
                  x + 18 * s, base - 118 * s, x + 26 * s, base},
                 "brown");
    // Follows the trunk to hide the tips of the two branches, which end between 170 s and 186 s
    // above base, within the crown.
    page.ellipse(x, base - 200 * s, 150 * s, 42 * s, "leaf");
}

// The trunk narrows from 120 s at the foot to 68 s at the top. The crown's three circles come
// afterwards and cover the flat upper edge, reaching 350 s above base.
void baobab(PageDrawing& page, double x, double base, double s) {
    page.path("M" + num(x - 60 * s) + "," + num(base) + " Q" + num(x - 40 * s) + "," + num(base - 120 * s) + " " +
                  num(x - 34 * s) + "," + num(base - 220 * s) + " L" + num(x + 34 * s) + "," + num(base - 220 * s) +
                  " Q" + num(x + 40 * s) + "," + num(base - 120 * s) + " " + num(x + 60 * s) + "," + num(base) + " Z",
              "sand");
    page.circle(x - 70 * s, base - 250 * s, 55 * s, "grass");
    page.circle(x + 70 * s, base - 250 * s, 55 * s, "grass");
    page.circle(x, base - 280 * s, 70 * s, "leaf");
}

// cx,cy is the middle of the blossom, not the foot: the stem ends 150 s lower. To plant a flower,
// choose cy so that this end falls below the ground line, as with cy 300 at scale 2.2, where it is
// 630 on ground at 600.
void flower(PageDrawing& page, double cx, double cy, double s, const std::string& petals) {
    page.rect(cx - 10 * s, cy, 20 * s, 150 * s, "leaf");
    page.ellipse(cx + 34 * s, cy + 100 * s, 34 * s, 16 * s, "grass", -30);
    for (int i = 0; i < 5; ++i) {
        // Subtracting a quarter turn points the first petal straight up. Petals of radius 32 sit
        // 46 from the middle, about 54 apart, so neighbours overlap and leave no slits.
        const double a = 2 * kPi * i / 5 - kPi / 2;
        page.circle(cx + std::cos(a) * 46 * s, cy + std::sin(a) * 46 * s, 32 * s, petals);
    }
    // Radius 27 covers the petals' inner edges, which come to within 14 of the middle, and the top
    // of the stem.
    page.circle(cx, cy, 27 * s, "yellow");
}

// Must follow the head it sits on. Callers pass their own scale so that the eye grows with the
// animal.
void eye(PageDrawing& page, double x, double y, double s) { page.circle(x, y, 7 * s, "ink"); }

// cx,cy is the centre of the face, while the body extends to the right. In units of s the figure
// runs from 156 left of it to 408 right, and the feet are 280 below. At scale 1.45 from x 380 the
// tail tuft ends near 972, just inside the ground's right end at 996.
void lion(PageDrawing& page, double cx, double cy, double s) {
    page.ellipse(cx + 150 * s, cy + 120 * s, 170 * s, 90 * s, "sand");
    page.rect(cx + 40 * s, cy + 170 * s, 46 * s, 110 * s, "sand", 20 * s);
    page.rect(cx + 220 * s, cy + 170 * s, 46 * s, 110 * s, "sand", 20 * s);
    // Open curves such as this tail pass "line" where closed shapes pass a colour. The tail ends
    // at 385,10 in units of s, and the tuft at 386,6 covers that end.
    page.path("M" + num(cx + 315 * s) + "," + num(cy + 100 * s) + " q" + num(60 * s) + ",-" + num(20 * s) + " " +
                  num(70 * s) + ",-" + num(90 * s),
              "line");
    page.circle(cx + 386 * s, cy + 6 * s, 22 * s, "orange");
    for (int i = 0; i < 8; ++i) {
        // The offset of an eighth of pi turns the mane by 22.5 degrees, so tufts lie on both sides
        // of the vertical instead of on it. Tufts of radius 56 about 77 apart overlap into a
        // closed ring.
        const double a = 2 * kPi * i / 8 + kPi / 8;
        page.circle(cx + std::cos(a) * 100 * s, cy + std::sin(a) * 100 * s, 56 * s, "orange");
    }
    // The ears go between mane and head: over the tufts, yet partly covered by the face so that
    // they seem to grow from behind it.
    page.circle(cx - 60 * s, cy - 70 * s, 28 * s, "sand");
    page.circle(cx + 60 * s, cy - 70 * s, 28 * s, "sand");
    page.circle(cx, cy, 84 * s, "yellow");
    eye(page, cx - 32 * s, cy - 18 * s, s);
    eye(page, cx + 32 * s, cy - 18 * s, s);
    page.polygon({cx - 14 * s, cy + 14 * s, cx + 14 * s, cy + 14 * s, cx, cy + 30 * s}, "ink");
    page.path("M" + num(cx - 26 * s) + "," + num(cy + 46 * s) + " Q" + num(cx) + "," + num(cy + 66 * s) + " " +
                  num(cx + 26 * s) + "," + num(cy + 46 * s),
              "line");
}

// cx,cy is the centre of the body and the animal faces right. The trunk reaches 360 s to the right
// and the feet are 170 s below.
void elephant(PageDrawing& page, double cx, double cy, double s) {
    // Each value is the left edge of a leg, not its middle. The legs precede the body so that it
    // covers their upper ends.
    for (double lx : {-110.0, -40.0, 50.0, 120.0}) page.rect(cx + lx * s, cy + 40 * s, 50 * s, 130 * s, "grey", 14 * s);
    page.ellipse(cx, cy, 190 * s, 120 * s, "grey");
    page.path("M" + num(cx - 190 * s) + "," + num(cy - 10 * s) + " q-" + num(40 * s) + "," + num(10 * s) + " -" +
                  num(30 * s) + "," + num(60 * s),
              "line");
    page.path("M" + num(cx + 230 * s) + "," + num(cy - 40 * s) + " C" + num(cx + 330 * s) + "," + num(cy) + " " +
                  num(cx + 320 * s) + "," + num(cy + 120 * s) + " " + num(cx + 360 * s) + "," + num(cy + 160 * s) +
                  " L" + num(cx + 320 * s) + "," + num(cy + 180 * s) + " C" + num(cx + 270 * s) + "," +
                  num(cy + 130 * s) + " " + num(cx + 290 * s) + "," + num(cy + 60 * s) + " " + num(cx + 210 * s) +
                  "," + num(cy + 40 * s) + " Z",
              "grey");
    // Drawn over the root of the trunk, which starts inside this circle; the ear then overlaps
    // both head and body.
    page.circle(cx + 210 * s, cy - 40 * s, 90 * s, "grey");
    page.ellipse(cx + 150 * s, cy - 30 * s, 70 * s, 95 * s, "pink", -10);
    eye(page, cx + 240 * s, cy - 70 * s, s);
}

// cx,cy is the centre of the body. The horns reach 390 s above it and the feet 220 s below, so at
// scale 1 the animal is 610 tall and fits with little room to spare: from cy 420 it spans y 30 to
// 640.
void giraffe(PageDrawing& page, double cx, double cy, double s) {
    for (double lx : {-100.0, -50.0, 60.0, 110.0}) page.rect(cx + lx * s, cy + 30 * s, 44 * s, 190 * s, "yellow", 16 * s);
    page.ellipse(cx, cy, 150 * s, 80 * s, "yellow");
    page.polygon({cx + 70 * s, cy - 40 * s, cx + 150 * s, cy - 300 * s, cx + 200 * s, cy - 290 * s,
                  cx + 150 * s, cy - 10 * s},
                 "yellow");
    // The horns precede the head, which covers their lower ends.
    page.rect(cx + 160 * s, cy - 390 * s, 12 * s, 60 * s, "brown", 6 * s);
    page.rect(cx + 196 * s, cy - 390 * s, 12 * s, 60 * s, "brown", 6 * s);
    page.ellipse(cx + 200 * s, cy - 320 * s, 80 * s, 44 * s, "yellow", 15);
    eye(page, cx + 200 * s, cy - 336 * s, s);
    page.circle(cx - 70 * s, cy - 10 * s, 28 * s, "brown");
    page.circle(cx + 10 * s, cy + 20 * s, 30 * s, "brown");
    page.circle(cx + 80 * s, cy - 20 * s, 24 * s, "brown");
    // This patch belongs to the neck, which at that height runs from about 104 s to 175 s, so a
    // radius of 18 stays within it. Moving the neck means moving the patch.
    page.circle(cx + 150 * s, cy - 150 * s, 18 * s, "brown");
}

// Unlike the other four-legged animals here, the legs are painted after the body and show in front
// of it. The ear comes before the head, so only its upper part stands out, and the nostrils need
// the pink muzzle beneath them.
void hippo(PageDrawing& page, double cx, double cy, double s) {
    page.ellipse(cx, cy, 200 * s, 110 * s, "purple");
    page.rect(cx - 140 * s, cy + 60 * s, 60 * s, 90 * s, "purple", 20 * s);
    page.rect(cx + 60 * s, cy + 60 * s, 60 * s, 90 * s, "purple", 20 * s);
    page.circle(cx + 180 * s, cy - 100 * s, 26 * s, "pink");
    page.ellipse(cx + 240 * s, cy - 10 * s, 110 * s, 90 * s, "purple");
    page.ellipse(cx + 270 * s, cy + 30 * s, 90 * s, 55 * s, "pink");
    page.circle(cx + 250 * s, cy + 20 * s, 8 * s, "ink");
    page.circle(cx + 300 * s, cy + 20 * s, 8 * s, "ink");
    eye(page, cx + 220 * s, cy - 50 * s, s);
}

// cx,cy is the centre of the body; the tail tip is 300 s to the left and the snout 330 s to the
// right. At scale 1.3 that is 819 wide, most of a page.
void crocodile(PageDrawing& page, double cx, double cy, double s) {
    page.polygon({cx - 300 * s, cy + 20 * s, cx - 120 * s, cy - 30 * s, cx - 120 * s, cy + 50 * s}, "leaf");
    for (double lx : {-90.0, 90.0}) page.rect(cx + lx * s, cy + 20 * s, 40 * s, 70 * s, "leaf", 14 * s);
    page.ellipse(cx, cy, 170 * s, 60 * s, "grass");
    page.rect(cx + 130 * s, cy - 40 * s, 200 * s, 60 * s, "grass", 26 * s);
    page.circle(cx + 150 * s, cy - 50 * s, 30 * s, "grass");
    eye(page, cx + 152 * s, cy - 56 * s, s);
    // The triangles rest on the back: their bases lie 52 s above the centre, where the body's edge
    // is between 53 s and 60 s high.
    for (double bx : {-80.0, 0.0, 80.0}) page.polygon({cx + (bx - 24) * s, cy - 52 * s, cx + bx * s, cy - 90 * s, cx + (bx + 24) * s, cy - 52 * s}, "leaf");
}

// The feet are 180 s below cy. The body and neck share one colour, and the neck's lower corners
// lie inside the body.
void zebra(PageDrawing& page, double cx, double cy, double s) {
    for (double lx : {-100.0, -40.0, 50.0, 100.0}) page.rect(cx + lx * s, cy + 30 * s, 32 * s, 150 * s, "grey", 12 * s);
    page.ellipse(cx, cy, 150 * s, 80 * s, "grey");
    page.polygon({cx + 90 * s, cy - 40 * s, cx + 150 * s, cy - 170 * s, cx + 210 * s, cy - 150 * s, cx + 150 * s, cy + 10 * s}, "grey");
    page.ellipse(cx + 200 * s, cy - 170 * s, 70 * s, 40 * s, "grey", 25);
    // Two stripes, starting at -80 s and 0. They extend from 66 s above the centre to 30 s below,
    // which keeps them inside the body's outline.
    for (int i = 0; i < 2; ++i) page.rect(cx + (-80 + 80 * i) * s, cy - 66 * s, 40 * s, 96 * s, "purple", 18 * s);
    page.path("M" + num(cx + 150 * s) + "," + num(cy - 175 * s) + " l" + num(60 * s) + ",-" + num(35 * s) + " l-" +
                  num(10 * s) + ",-" + num(30 * s) + " Z",
              "purple");
    eye(page, cx + 200 * s, cy - 185 * s, s);
}

// The wings mirror about cx, so the angles of a pair have opposite signs. The narrow body comes
// last and covers the seam where the wings meet.
void butterfly(PageDrawing& page, double cx, double cy, double s) {
    page.ellipse(cx - 60 * s, cy - 40 * s, 60 * s, 50 * s, "pink", -20);
    page.ellipse(cx + 60 * s, cy - 40 * s, 60 * s, 50 * s, "pink", 20);
    page.ellipse(cx - 50 * s, cy + 40 * s, 45 * s, 36 * s, "purple", 20);
    page.ellipse(cx + 50 * s, cy + 40 * s, 45 * s, 36 * s, "purple", -20);
    page.ellipse(cx, cy, 14 * s, 70 * s, "brown");
}

// Faces right. The tail's point lies under the body ellipse, while the wing is painted after it
// and rests on top.
void bird(PageDrawing& page, double cx, double cy, double s) {
    page.polygon({cx - 70 * s, cy, cx - 120 * s, cy - 30 * s, cx - 120 * s, cy + 30 * s}, "blue");
    page.ellipse(cx, cy, 80 * s, 50 * s, "sky");
    page.circle(cx + 70 * s, cy - 30 * s, 36 * s, "sky");
    page.polygon({cx + 100 * s, cy - 40 * s, cx + 140 * s, cy - 26 * s, cx + 100 * s, cy - 14 * s}, "orange");
    page.ellipse(cx - 10 * s, cy + 5 * s, 40 * s, 26 * s, "blue", -15);
    eye(page, cx + 80 * s, cy - 38 * s, s);
}

// Here x is the left edge of the wall, not the centre, and base is the floor. The roof overhangs
// by 30 s on either side and overlaps the top 10 s of the wall, so no sky shows between them.
void hut(PageDrawing& page, double x, double base, double s) {
    page.rect(x, base - 160 * s, 220 * s, 160 * s, "sand", 8 * s);
    page.rect(x + 80 * s, base - 100 * s, 60 * s, 100 * s, "brown", 26 * s);
    page.polygon({x - 30 * s, base - 150 * s, x + 110 * s, base - 270 * s, x + 250 * s, base - 150 * s}, "orange");
}

// The feet are 70 s below cy.
void turtle(PageDrawing& page, double cx, double cy, double s) {
    for (double lx : {-90.0, 60.0}) page.rect(cx + lx * s, cy + 10 * s, 40 * s, 60 * s, "grass", 14 * s);
    page.circle(cx + 150 * s, cy - 10 * s, 40 * s, "grass");
    eye(page, cx + 160 * s, cy - 20 * s, s);
    // The arc's horizontal radius is exactly half the distance between its ends, so it forms a
    // half ellipse 120 s high. It hides the tops of the legs and the back of the head; the eye was
    // drawn earlier but stays visible because it lies beyond the shell's right end at 140 s.
    page.path("M" + num(cx - 140 * s) + "," + num(cy + 20 * s) + " A" + num(140 * s) + "," + num(120 * s) +
                  " 0 0 1 " + num(cx + 140 * s) + "," + num(cy + 20 * s) + " Z",
              "leaf");
    page.circle(cx, cy - 50 * s, 34 * s, "yellow");
    page.circle(cx - 75 * s, cy - 20 * s, 26 * s, "yellow");
    page.circle(cx + 75 * s, cy - 20 * s, 26 * s, "yellow");
}

// colour applies to the body only; the tail is orange in every fish. The tail's point lies inside
// the body, which covers it.
void fish(PageDrawing& page, double cx, double cy, double s, const std::string& colour) {
    page.polygon({cx - 60 * s, cy, cx - 110 * s, cy - 40 * s, cx - 110 * s, cy + 40 * s}, "orange");
    page.ellipse(cx, cy, 75 * s, 45 * s, colour);
    eye(page, cx + 40 * s, cy - 10 * s, s);
}

void pond(PageDrawing& page, double cx, double cy, double rx, double ry) { page.ellipse(cx, cy, rx, ry, "sky"); }

}  // namespace

// Builds each page from a fresh drawing, back to front: sky, ground or hills, water, then the
// figures. The position in the returned list follows the numbers below, so inserting a page in the
// middle shifts those after it. Motifs do not look for the ground; their coordinates must be
// matched to it by hand, using the foot offsets noted above.
std::vector<PageDrawing> colouringPages() {
    std::vector<PageDrawing> pages;
    {  // 1: sun over two hills
        PageDrawing page = framed("sky");
        hill(page, 250, 420, 420, "grass");
        hill(page, 760, 460, 420, "leaf");
        // A bare circle leaves this page without rays. It ends at y 340, well above the crests at
        // 520 and 560.
        page.circle(730, 220, 120, "yellow");
        pages.push_back(page);
    }
    {  // 2: a big flower
        PageDrawing page = framed("sky");
        ground(page, 600, "grass");
        flower(page, 500, 300, 2.2, "red");
        pages.push_back(page);
    }
    {  // 3: lion face
        PageDrawing page = framed("sky");
        ground(page, 620, "sand");
        lion(page, 380, 320, 1.45);
        pages.push_back(page);
    }
    {  // 4: baobab and sun
        PageDrawing page = framed("sky");
        ground(page, 600, "sand");
        baobab(page, 420, 660, 1.5);
        sun(page, 820, 170, 70, 8);
        pages.push_back(page);
    }
    {  // 5: elephant
        PageDrawing page = framed("sky");
        ground(page, 600, "grass");
        elephant(page, 400, 430, 1.2);
        pages.push_back(page);
    }
    {  // 6: butterflies and flowers
        PageDrawing page = framed("sky");
        ground(page, 600, "grass");
        butterfly(page, 330, 230, 1.8);
        flower(page, 740, 420, 1.3, "pink");
        pages.push_back(page);
    }
    {  // 7: giraffe and acacia
        PageDrawing page = framed("sky");
        ground(page, 640, "sand");
        acacia(page, 780, 650, 1.4);
        giraffe(page, 330, 420, 1.0);
        pages.push_back(page);
    }
    {  // 8: hippo in the pond
        PageDrawing page = framed("sky");
        ground(page, 560, "grass");
        // The pond has to precede the hippo: it starts at y 560 and the legs reach 620, so a later
        // pond would cover them.
        pond(page, 500, 640, 420, 80);
        hippo(page, 380, 470, 1.0);
        sun(page, 120, 120, 60, 8);
        pages.push_back(page);
    }
    {  // 9: crocodile by the river
        PageDrawing page = framed("sky");
        ground(page, 520, "sand");
        pond(page, 500, 660, 460, 70);
        crocodile(page, 480, 470, 1.3);
        cloud(page, 120, 180, 1.6);
        pages.push_back(page);
    }
    {  // 10: zebra and sun
        PageDrawing page = framed("sky");
        ground(page, 620, "grass");
        zebra(page, 400, 440, 1.3);
        sun(page, 830, 150, 70, 10);
        pages.push_back(page);
    }
    {  // 11: birds and clouds
        PageDrawing page = framed("sky");
        hill(page, 500, 520, 560, "grass");
        bird(page, 300, 300, 1.6);
        bird(page, 720, 200, 1.1);
        cloud(page, 520, 480, 1.4);
        pages.push_back(page);
    }
    {  // 12: hut village
        PageDrawing page = framed("sky");
        ground(page, 600, "sand");
        hut(page, 120, 640, 1.3);
        hut(page, 560, 660, 1.1);
        sun(page, 860, 130, 60, 8);
        pages.push_back(page);
    }
    {  // 13: turtle and flowers
        PageDrawing page = framed("sky");
        ground(page, 560, "grass");
        turtle(page, 420, 560, 1.4);
        flower(page, 800, 350, 1.15, "orange");
        cloud(page, 100, 150, 1.2);
        pages.push_back(page);
    }
    {  // 14: fish pond
        PageDrawing page = framed("sky");
        // The pond replaces the ground here, filling x 40 to 960 and y 200 to 720. The fish must
        // come after it and stay within that ellipse.
        pond(page, 500, 460, 460, 260);
        fish(page, 330, 380, 1.4, "orange");
        fish(page, 660, 540, 1.2, "yellow");
        fish(page, 640, 320, 1.0, "red");
        sun(page, 880, 110, 50, 8);
        pages.push_back(page);
    }
    {  // 15: lion under the acacia
        PageDrawing page = framed("sky");
        ground(page, 600, "sand");
        acacia(page, 760, 620, 1.3);
        // Follows the acacia so that the lion stands in front: its tail tuft, near 597,385,
        // overlaps the crown, which begins at x 565.
        lion(page, 250, 380, 0.9);
        sun(page, 120, 110, 55, 8);
        pages.push_back(page);
    }
    {  // 16: elephant and bird
        PageDrawing page = framed("sky");
        ground(page, 600, "grass");
        elephant(page, 330, 440, 1.0);
        bird(page, 780, 180, 1.0);
        flower(page, 860, 420, 1.1, "purple");
        cloud(page, 60, 150, 1.1);
        pages.push_back(page);
    }
    {  // 17: giraffe family
        PageDrawing page = framed("sky");
        ground(page, 640, "grass");
        // The feet are at cy + 220 s, so the smaller giraffe needs a larger cy: 430 + 209 = 639
        // here and 520 + 132 = 652 for the next. Changing a scale alone would lift the animal or
        // sink it.
        giraffe(page, 260, 430, 0.95);
        giraffe(page, 650, 520, 0.6);
        sun(page, 860, 120, 55, 10);
        pages.push_back(page);
    }
    {  // 18: river friends
        PageDrawing page = framed("sky");
        ground(page, 470, "grass");
        pond(page, 500, 640, 470, 100);
        hippo(page, 200, 420, 0.7);
        // The feet come to y 702 and the pond covers 540 to 740, so the crocodile lies in the
        // water while the hippo, with its feet at 525, stays on the bank.
        crocodile(page, 650, 630, 0.8);
        butterfly(page, 760, 200, 1.0);
        sun(page, 120, 100, 50, 8);
        pages.push_back(page);
    }
    {  // 19: savannah parade
        PageDrawing page = framed("sky");
        ground(page, 600, "sand");
        baobab(page, 840, 640, 0.9);
        zebra(page, 160, 490, 0.8);
        turtle(page, 540, 660, 0.8);
        bird(page, 480, 170, 0.9);
        cloud(page, 620, 130, 1.0);
        pages.push_back(page);
    }
    {  // 20: the whole savannah
        PageDrawing page = framed("sky");
        ground(page, 560, "grass");
        sun(page, 110, 110, 55, 10);
        elephant(page, 250, 470, 0.7);
        // Elephant and lion just clear each other: the trunk ends at x 502 and the mane begins at
        // 523.
        lion(page, 640, 520, 0.75);
        butterfly(page, 470, 170, 0.9);
        bird(page, 740, 140, 0.8);
        // Last on purpose of order: its petals reach x 188, past the elephant's rear at 117, so
        // the flower stands in front.
        flower(page, 110, 540, 1.0, "red");
        pages.push_back(page);
    }
    return pages;
}

}  // namespace assetgen

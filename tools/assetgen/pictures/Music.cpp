/*
 * Draws the pictures of a xylophone and percussion game as SVG text and hands each one to svgJob
 * with its file name and size. musicJobs wraps the palette in an Art, which the background and
 * percussion drawings ask for named colours, while a bar grows from one hex colour that shade
 * lightens or darkens. The order of the joined strings is the painting order, so later pieces
 * cover earlier ones. The size given to svgJob repeats the one given to svgDocument, and the two
 * have to change together.
 */
#include "tools/assetgen/pictures/Music.h"

#include <cmath>
#include <string>
#include <utility>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Art.h"
#include "tools/assetgen/pictures/Pen.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Subjects.h"

namespace assetgen {

namespace {

// The stroke settings sit on a group, so shapes inside inherit them unless they carry stroke
// attributes of their own. The line is centred on a shape's edge, so half of width falls outside
// its geometry.
std::string outlined(const std::string& element, double width = 8) {
    return "<g stroke=\"" + std::string(kInk) + "\" stroke-width=\"" + num(width) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\">" + element + "</g>\n";
}

std::string background(const Art& art) {
    const double w = 2160, h = 1350;
    std::string body = skyGradient("sky", w, h, "#a9dcff", "#fff1c9") + cloud(300, 160, 130) + cloud(1300, 110, 110) +
                       "<circle cx=\"1900\" cy=\"170\" r=\"110\" fill=\"#ffe27a\"/>\n" + hill(w, h, 760, 50, 2, 0.3, "#cde9a0");
    // The tree of size 220 at x 1080 gets a box from 970 to 1190 across and from 690 down to 866.
    // All three boxes end at 866, and the nearer hills are painted afterwards, over the trees. The
    // x in the prefix (t180, t1080, t2000) keeps the trees' ids apart within one document.
    for (const auto& [x, size] : {std::pair<double, double>{180, 280}, {1080, 220}, {2000, 300}})
        body += "<g opacity=\"0.6\">" + placeSubject(*findSubject("acacia"), x - size / 2, 866 - size * 0.8, size, size * 0.8, 4,
                                                     "t" + std::to_string(static_cast<int>(x))) + "</g>";
    body += hill(w, h, 830, 26, 3, 0.8, "#b3dc78") + hill(w, h, 1010, 14, 2, 0.1, art.c("sand")) +
            "<rect y=\"1180\" width=\"2160\" height=\"170\" fill=\"#c9955a\"/>\n" +
            grassTufts(0, w, 1012, 60, art.c("grass"), art.c("leaf"), 7);
    return svgDocument(w, h, body);
}

// "#rrggbb" mixed towards white (amount > 0) or the ink (amount < 0).
std::string shade(const std::string& colour, double amount) {
    // Each channel moves the given fraction of the way to its target, so amount must stay within
    // -1 to 1 for the result to fit two hex digits. With "#ff6b6b" and 0.25, 6b (107) becomes 107
    // + 148 * 0.25 + 0.5 = 144.5, cut to 144, giving "#ff9090"; with -0.22 the result is
    // "#d75e59".
    const int target[3] = {amount > 0 ? 255 : 0x4a, amount > 0 ? 255 : 0x2e, amount > 0 ? 255 : 0x1a};
    std::string out = "#";
    const char* digits = "0123456789abcdef";
    for (int i = 0; i < 3; ++i) {
        // Needs the full six-digit form: the digits are read in pairs from index 1, and std::stoi
        // throws on a pair that does not start with a hex digit.
        const int c = std::stoi(colour.substr(1 + 2 * i, 2), nullptr, 16);
        const int v = static_cast<int>(c + (target[i] - c) * std::abs(amount) + 0.5);
        out += digits[v / 16];
        out += digits[v % 16];
    }
    return out;
}

// A xylophone bar standing on its lower end, in its note's colour: a rounded, shiny bar held by two
// brass nails, a glowing spot where the mallet strikes (the app writes the letter there) and a lighter
// groove near the foot for the solfège name.
std::string bar(const std::string& colour, double w, double h) {
    // For w = 290, x0 is 14.5 and bw is 261. The dark edge then ends at x 275.5, and half its line
    // brings it to 280, leaving 10 free on both sides. The front face is 10 narrower on the right
    // and stops 12 higher at the foot, which is the part of the edge that stays visible.
    const double line = 9, x0 = 10 + line / 2, bw = w - 20 - line, corner = 60;
    std::string body = "<defs><linearGradient id=\"wood\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0\" stop-color=\"" +
                       shade(colour, 0.25) + "\"/><stop offset=\"0.55\" stop-color=\"" + colour +
                       "\"/><stop offset=\"1\" stop-color=\"" + shade(colour, -0.22) + "\"/></linearGradient>"
                       "<radialGradient id=\"spot\"><stop offset=\"0\" stop-color=\"#fff\" stop-opacity=\"0.75\"/>"
                       "<stop offset=\"1\" stop-color=\"#fff\" stop-opacity=\"0\"/></radialGradient></defs>\n";
    // The bar's thickness shows as a darker edge along its right side and foot.
    body += outlined("<rect x=\"" + num(x0 + 8) + "\" y=\"" + num(line / 2 + 6) + "\" width=\"" + num(bw - 8) + "\" height=\"" +
                         num(h - line - 6) + "\" rx=\"" + num(corner) + "\" fill=\"" + shade(colour, -0.4) + "\"/>",
                     line);
    body += outlined("<rect x=\"" + num(x0) + "\" y=\"" + num(line / 2) + "\" width=\"" + num(bw - 10) + "\" height=\"" +
                         num(h - line - 12) + "\" rx=\"" + num(corner) + "\" fill=\"url(#wood)\"/>",
                     line);
    body += "<rect x=\"" + num(x0 + 22) + "\" y=\"40\" width=\"24\" height=\"" + num(h - 110) +
            "\" rx=\"12\" fill=\"#fff\" fill-opacity=\"0.45\"/>\n";
    body += "<ellipse cx=\"" + num(w / 2) + "\" cy=\"" + num(h * 0.25) + "\" rx=\"" + num(bw * 0.42) + "\" ry=\"" +
            num(bw * 0.42) + "\" fill=\"url(#spot)\"/>\n";
    body += "<rect x=\"" + num(w / 2 - bw * 0.34) + "\" y=\"" + num(h * 0.7 - 30) + "\" width=\"" + num(bw * 0.68) +
            "\" height=\"60\" rx=\"30\" fill=\"" + shade(colour, 0.45) + "\" fill-opacity=\"0.7\"/>\n";
    // Nail positions follow the bar's height while their radius is fixed: 51.2 and 576 on a bar
    // 640 high, 32 and 360 on one 400 high.
    for (double y : {h * 0.08, h * 0.9}) {
        body += outlined("<circle cx=\"" + num(w / 2) + "\" cy=\"" + num(y) + "\" r=\"15\" fill=\"#f2c14e\"/>", 5);
        body += "<circle cx=\"" + num(w / 2 - 5) + "\" cy=\"" + num(y - 5) + "\" r=\"5\" fill=\"#fff\" fill-opacity=\"0.8\"/>\n";
    }
    return svgDocument(w, h, body);
}

std::string drum(const Art& art) {
    std::string lacing;
    // Six slanted cords, the first from (110,170) to (138,420) and the last from (390,170) to
    // (418,420). Their upper ends lie behind the yellow rim, which is painted later. The path's
    // own stroke and width override the group's, so the 0 passed to outlined has no effect on it
    // and only the round joins and caps are inherited.
    for (int i = 0; i < 6; ++i)
        lacing += "M" + num(110 + i * 56) + ",170 L" + num(138 + i * 56) + ",420 ";
    return svgDocument(500, 500, outlined("<path d=\"M70,150 L430,150 L410,430 Q250,480 90,430 Z\" fill=\"" + art.c("blue") +
                                          "\"/>") +
                                     outlined("<path d=\"" + lacing + "\" fill=\"none\" stroke=\"#fff6dc\" stroke-width=\"12\"/>", 0) +
                                     outlined("<path d=\"M86,410 Q250,460 414,410 L410,440 Q250,490 90,440 Z\" fill=\"" +
                                              art.c("yellow") + "\"/><ellipse cx=\"250\" cy=\"150\" rx=\"190\" ry=\"62\" fill=\"" +
                                              art.c("yellow") + "\"/><ellipse cx=\"250\" cy=\"146\" rx=\"166\" ry=\"48\" "
                                              "fill=\"#fff6dc\"/>") +
                                     "<ellipse cx=\"200\" cy=\"132\" rx=\"80\" ry=\"14\" fill=\"#fff\"/>\n");
}

std::string bongos(const Art& art) {
    // One drum whose sides narrow to 70% of rx at y 470. The skin ellipse comes after the shell
    // and hides its straight top edge; the parameter body is a fill colour.
    auto one = [&](double cx, double top, double rx, const std::string& body) {
        return outlined("<path d=\"M" + num(cx - rx) + "," + num(top) + " L" + num(cx + rx) + "," + num(top) + " L" +
                        num(cx + rx * 0.7) + ",470 L" + num(cx - rx * 0.7) + ",470 Z\" fill=\"" + body + "\"/>") +
               outlined("<rect x=\"" + num(cx - rx * 0.9) + "\" y=\"" + num(top + 70) + "\" width=\"" + num(rx * 1.8) +
                        "\" height=\"30\" rx=\"15\" fill=\"" + art.c("yellow") + "\"/><ellipse cx=\"" + num(cx) + "\" cy=\"" +
                        num(top) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(rx * 0.32) + "\" fill=\"#fff6dc\"/>") +
               "<ellipse cx=\"" + num(cx - rx * 0.25) + "\" cy=\"" + num(top - rx * 0.08) + "\" rx=\"" + num(rx * 0.45) +
               "\" ry=\"" + num(rx * 0.08) + "\" fill=\"#fff\"/>\n";
    };
    return svgDocument(500, 500, outlined("<rect x=\"200\" y=\"240\" width=\"100\" height=\"60\" rx=\"14\" fill=\"" +
                                          art.c("brown") + "\"/>") +
                                     one(130, 150, 110, art.c("orange")) + one(370, 200, 95, art.c("red")));
}

std::string shakers(const Art& art) {
    auto one = [&](double degrees, const std::string& colour) {
        std::string dots;
        for (const auto& [x, y] : {std::pair<double, double>{225, 130}, {275, 170}, {220, 200}, {280, 110}, {250, 240}})
            dots += "<circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"14\" fill=\"#fff\"/>";
        // Both shakers are the same upright drawing turned about (250,460), near the handle's end,
        // so they cross at the handles and spread at the heads. Negative degrees lean left.
        return "<g transform=\"rotate(" + num(degrees) + " 250 460)\">" +
               outlined("<rect x=\"230\" y=\"260\" width=\"40\" height=\"210\" rx=\"20\" fill=\"" + art.c("brown") +
                        "\"/><ellipse cx=\"250\" cy=\"180\" rx=\"92\" ry=\"112\" fill=\"" + colour + "\"/>") +
               dots + "<ellipse cx=\"215\" cy=\"120\" rx=\"30\" ry=\"18\" fill=\"#fff\" fill-opacity=\"0.5\"/></g>\n";
    };
    return svgDocument(500, 500, one(-22, art.c("grass")) + one(22, art.c("purple")));
}

}  // namespace

std::vector<PictureJob> musicJobs(const Palette& palette) {
    const Art art(palette);
    std::vector<PictureJob> jobs;
    jobs.push_back(svgJob("Sfondo_Music_Game.jpg", background(art), 2160, 1350));
    const char* rainbow[7] = {"#ff6b6b", "#ff9f55", "#ffd84a", "#9ed35a", "#5ac8fa", "#7aa2ee", "#b48be6"};
    for (int i = 1; i <= 7; ++i) {
        // Bars lose 40 in height per step: 640 for bar_1 down to 400 for bar_7.
        const int h = 640 - 40 * (i - 1);
        jobs.push_back(svgJob("bar_" + std::to_string(i) + ".png", bar(rainbow[i - 1], 290, h), 290, h));
    }
    jobs.push_back(svgJob("percussion_1.png", drum(art), 500, 500));
    jobs.push_back(svgJob("percussion_2.png", bongos(art), 500, 500));
    jobs.push_back(svgJob("percussion_3.png", shakers(art), 500, 500));
    return jobs;
}

}  // namespace assetgen

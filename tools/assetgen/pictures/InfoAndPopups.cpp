/*
 * Composes the artwork of the info screen, the mail panel and the rating popups, and returns it as
 * a list of named picture jobs. infoAndPopupJobs() makes one Art from the palette and lends it to
 * the drawing functions, which return whole SVG documents; add() pairs each with its file name and
 * pixel size. The info background and its bars are separate pictures of equal size that line up
 * when laid over each other, so their coordinates have to change together.
 */
#include "tools/assetgen/pictures/InfoAndPopups.h"

#include <string>
#include <utility>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Art.h"
#include "tools/assetgen/pictures/Emblems.h"
#include "tools/assetgen/pictures/Pen.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Subjects.h"

namespace assetgen {

namespace {

// The size is given again here, apart from the one inside the SVG, so a call that builds its own
// document must repeat the same numbers.
void add(std::vector<PictureJob>& jobs, const std::string& name, const std::string& svg, int w, int h) {
    jobs.push_back(svgJob(name, svg, w, h));
}

// name must be a known subject, because the lookup result is dereferenced unchecked. ids should
// differ between subjects placed in one document.
std::string subjectAt(const std::string& name, double x, double y, double w, double h, const std::string& ids) {
    return placeSubject(*findSubject(name), x, y, w, h, 6, ids);
}

// The panel: a savannah header with friends peeking over the list, whose window is 86 % wide from 30 % to 90 %.
std::string infoBackground(const Art& art) {
    const double w = 1500, h = 1100;
    const std::string header = "<rect x=\"20\" y=\"20\" width=\"1460\" height=\"1060\" rx=\"90\"/>";
    // Only sky, hill and clouds are clipped to the rounded header shape. The sky goes down to 340,
    // 10 past the top of the white list window, so no strip of cream shows between them. The
    // window measures 1290 of 1500 across and runs from 330 to 990 of 1100, and the friends' boxes
    // end at 330 or higher.
    return svgDocument(w, h, art.tile(0, 0, w, h, 100, art.c("cream")) + "<clipPath id=\"hd\">" + header + "</clipPath>" +
                                 "<g clip-path=\"url(#hd)\">" + skyGradient("sky", w, 340, "#8fd8fb", "#e9f8ff") +
                                 hill(w, 360, 290, 20, 2, 0.2, art.c("grass")) + cloud(260, 90, 80) + cloud(1250, 70, 70) +
                                 "</g>" + subjectAt("giraffe", 70, 40, 150, 290, "g") + subjectAt("lion", 1180, 150, 200, 160, "l") +
                                 subjectAt("elephant", 240, 170, 170, 140, "e") + subjectAt("sun", 1000, 30, 120, 120, "s") +
                                 "<rect x=\"105\" y=\"330\" width=\"1290\" height=\"660\" rx=\"30\" fill=\"#fff\" stroke=\"" + kInk +
                                 "\" stroke-width=\"6\"/>\n");
}

// The frame over the list: a bar along its top and bottom edges, transparent elsewhere.
std::string infoBars(const Art& art) {
    // The bars lie across the window's edges at 330 and 990, covering 300 to 356 and 966 to 1022,
    // and stick out 20 on either side. List rows scrolling past an edge can disappear behind them.
    return svgDocument(1500, 1100, art.tile(85, 300, 1330, 56, 28, art.c("orange")) + art.tile(85, 966, 1330, 56, 28, art.c("orange")));
}

std::string pill(const Art& art, double w, double h, const std::string& fill, const std::string& iconName) {
    // A radius of half the height makes the ends full half circles.
    std::string body = art.tile(0, 0, w, h, h / 2, fill);
    if (!iconName.empty())
        body += "<g transform=\"translate(" + num(h * 0.12) + " " + num(h * 0.12) + ") scale(" + num(h * 0.76 / 256) + ")\">" +
                icon(iconName) + "</g>\n";
    return svgDocument(w, h, body);
}

std::string nineSlice(double size, double corner, const std::string& fill, const std::string& stroke) {
    // The inset of 3 leaves room for the outer 2.5 of the stroke. The corners end at 3 + corner,
    // 33 for the list cell, so slices must be cut no closer to the edge than that for the curves
    // to stay unstretched.
    return svgDocument(size, size, "<rect x=\"3\" y=\"3\" width=\"" + num(size - 6) + "\" height=\"" + num(size - 6) + "\" rx=\"" +
                                       num(corner) + "\" fill=\"" + fill + "\" stroke=\"" + stroke + "\" stroke-width=\"5\"/>");
}

// The rating popup: a happy scene above; below, the friends' meadow, deep enough in colour for the app's
// white message (a pond with fish, or a meadow with flowers), grass and those kept to its rim and corners; the vote button sits on the bottom edge.
std::string votePicture(const Art& art, int n) {
    // n = 1 gives the blue pond with the lion; any other value gives the green meadow with the
    // elephant.
    const double w = 1200, h = 800;
    const std::string frame = "<rect x=\"16\" y=\"16\" width=\"1168\" height=\"768\" rx=\"80\"/>";
    const std::string hero = n == 1 ? "lion" : "elephant";
    const std::string top = n == 1 ? "#3f7fd6" : "#3d9a4f", deep = n == 1 ? "#25529e" : "#236b35";
    std::string marks;
    // The four marks mirror each other about x = 600, the outer pair 50 lower, forming an arch
    // over the hero.
    for (const auto& [x, y] : {std::pair<double, double>{200, 130}, {420, 80}, {780, 80}, {1000, 130}})
        marks += emblem(n == 1 ? "star" : "heart", x, y, 42, art.c(n == 1 ? "yellow" : "pink"), kInk, 6);
    // n also serves as the last argument of grassTufts, so the two popups need not show the same
    // tufts.
    std::string meadow = "<defs><linearGradient id=\"meadow\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
                         top + "\"/><stop offset=\"1\" stop-color=\"" + deep + "\"/></linearGradient></defs>\n" +
                         hill(w, h, 455, 14, 3, 0.2, "url(#meadow)", kInk) +
                         grassTufts(30, w - 30, 452, 34, art.c("grass"), art.c("leaf"), n) +
                         "<path d=\"M0,520 Q300,490 600,515 T1200,505\" fill=\"none\" stroke=\"#fff\" stroke-opacity=\"0.12\" "
                         "stroke-width=\"18\"/>\n";
    int flower = 0;
    // The running number gives the four copies the names fl0 to fl3, so ids inside one copy need
    // not clash with those of another.
    for (const auto& [x, y] : {std::pair<double, double>{60, 600}, {140, 660}, {1000, 650}, {1080, 590}})
        meadow += subjectAt(n == 1 ? "fish" : "flower", x, y, 70, 90, "fl" + std::to_string(flower++));
    // Only the meadow is clipped to the frame. The three friends are painted after it, and their
    // boxes all end at y = 450, just above the meadow's 455, so they appear to stand on its edge.
    return svgDocument(w, h, art.tile(0, 0, w, h, 90, art.c(n == 1 ? "sky" : "grass")) + "<clipPath id=\"f\">" + frame +
                                 "</clipPath><g clip-path=\"url(#f)\">" + meadow + "</g>" + marks +
                                 subjectAt(hero, 420, 120, 360, 330, "h") + subjectAt(n == 1 ? "giraffe" : "monkey", 880, 150, 200, 300, "m") +
                                 subjectAt(n == 1 ? "zebra" : "hippo", 110, 240, 260, 210, "z"));
}

}  // namespace

std::vector<PictureJob> infoAndPopupJobs(const Palette& palette) {
    const Art art(palette);
    std::vector<PictureJob> jobs;
    add(jobs, "back_info.png", infoBackground(art), 1500, 1100);
    add(jobs, "barre.png", infoBars(art), 1500, 1100);
    add(jobs, "X_buyscreen.png", roundButton(art, art.c("red"), "cancel"), 256, 256);
    add(jobs, "cella_info.png", nineSlice(120, 30, "#fffaf0", kInk), 120, 120);
    add(jobs, "editBox.png", nineSlice(96, 20, "#fff", "#9a8a7a"), 96, 96);
    add(jobs, "infobuttonbig.png", pill(art, 640, 150, art.c("orange"), ""), 640, 150);
    // The same pill in two shades: the darker one is the pressed state.
    add(jobs, "info_buttoninstagram.png", pill(art, 640, 150, "#c45ab3", "camera"), 640, 150);
    add(jobs, "info_buttoninstagram_down.png", pill(art, 640, 150, "#93418a", "camera"), 640, 150);
    add(jobs, "infobuttonfacebook.png", pill(art, 640, 150, art.c("blue"), "chat"), 640, 150);
    add(jobs, "icon_send.png", roundButton(art, art.c("yellow"), "star"), 256, 256);
    add(jobs, "icon_news.png", roundButton(art, art.c("sky"), "news"), 256, 256);
    add(jobs, "icon_gear.png", roundButton(art, art.c("grey"), "gear"), 256, 256);
    // The group scales disc and icon together: the disc's centre moves to about (135, 175) and its
    // radius becomes 108, which fits the height of 360.
    add(jobs, "back_mail.png",
        svgDocument(1000, 360, art.tile(0, 0, 1000, 360, 60, art.c("cream")) +
                                   "<g transform=\"translate(20 60) scale(0.9)\">" + art.disc(128, 128, 120, art.c("sky")) +
                                   icon("news") + "</g>"),
        1000, 360);
    add(jobs, "ok.png", roundButton(art, art.c("grass"), "ok"), 256, 256);
    add(jobs, "error.png", roundButton(art, art.c("red"), "cancel"), 256, 256);
    add(jobs, "popup_button.png", pill(art, 500, 150, art.c("grass"), ""), 500, 150);
    add(jobs, "vote_close.png", roundButton(art, art.c("red"), "cancel"), 256, 256);
    add(jobs, "X_banner.png", roundButton(art, art.c("red"), "cancel"), 256, 256);
    for (int n : {1, 2}) add(jobs, "popup_voto_img" + std::to_string(n) + ".png", votePicture(art, n), 1200, 800);
    return jobs;
}

}  // namespace assetgen

/*
 * Composes SVG text for a card game's pictures and appends one job per picture to a shared list.
 * The entry point at the end makes one Art from the palette and passes it to the card sets, menu
 * previews, background and two-player pictures in turn. A CardLook carries a set's colours and
 * mark names through the card helpers: marks and subject go into a clipped inner area, which the
 * frame then wraps. Card measures are fractions of the size s, so the same helpers serve a 600
 * pixel card and a 280 unit preview. Painting order is string order: what is appended later covers
 * what came before.
 */
#include "tools/assetgen/pictures/Memory.h"

#include <cmath>
#include <string>
#include <utility>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Art.h"
#include "tools/assetgen/pictures/Emblems.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Subjects.h"

namespace assetgen {

namespace {

// One card set's look: the frame around every face, the ground behind the animal and the back.
struct CardLook {
    // Start of the file names: "card1" gives "card1.png" for the back and "card1_1.png" onwards
    // for the faces.
    std::string set;
    int size;             // pixels; the largest card of its level on the largest screen
    std::string frame;    // frame and back colour
    std::string ground;   // behind the face picture
    // Must match a name tested in groundMarks; any other text ends up with hearts.
    std::string pattern;  // the faint marks on the ground
    std::string emblem;   // the symbol of the back
};

// The order is the level order: previews takes entry level - 1 for levels 1 to 4, so four entries
// must stay here in that sequence.
std::vector<CardLook> looks(const Art& art) {
    return {{"card1", 600, art.c("yellow"), "#fff8dc", "rays", "paw"},
            {"card2", 440, art.c("grass"), "#eef8df", "dots", "leaf"},
            {"card3", 300, art.c("sky"), "#e6f6ff", "clouds", "star"},
            {"card4", 300, art.c("pink"), "#fff0f5", "hearts", "heart"}};
}

constexpr double kPi = 3.14159265358979;
// Behind the white score digits: a deep orange and a deep blue, both above 4.5:1 against white.
constexpr char kScorePill1[] = "#b34a0c";
constexpr char kScorePill2[] = "#2660c0";

std::string groundMarks(const CardLook& look, double s) {
    std::string out;
    if (look.pattern == "rays") {
        for (int i = 0; i < 12; ++i) {
            // Twelve wedges, 30 degrees apart, each 0.26 radians or about 15 degrees wide, so rays
            // and gaps come out equal. They reach s from the centre, past the corners at about
            // 0.71 s, and the clip of innerArea trims them.
            const double a = 2 * kPi * i / 12;
            out += "<path d=\"M" + num(s / 2) + "," + num(s / 2) + " L" + num(s / 2 + std::cos(a - 0.13) * s) + "," +
                   num(s / 2 + std::sin(a - 0.13) * s) + " L" + num(s / 2 + std::cos(a + 0.13) * s) + "," +
                   num(s / 2 + std::sin(a + 0.13) * s) + " Z\" fill=\"#ffe9a0\"/>";
        }
    } else if (look.pattern == "dots") {
        // Odd rows shift by 0.085, half the step of 0.17, to stagger the dots. Their last dot is
        // centred at 1.035 s, outside the card, and relies on the clip.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                out += "<circle cx=\"" + num(s * (0.1 + x * 0.17 + (y % 2) * 0.085)) + "\" cy=\"" + num(s * (0.1 + y * 0.17)) +
                       "\" r=\"" + num(s * 0.03) + "\" fill=\"#d6efb8\"/>";
    } else if (look.pattern == "clouds") {
        out += cloud(s * 0.28, s * 0.26, s * 0.18, 1) + cloud(s * 0.76, s * 0.7, s * 0.2, 1);
    } else {
        for (int i = 0; i < 5; ++i)
            out += emblem("heart", s * (0.18 + 0.16 * i), s * (i % 2 ? 0.2 : 0.82), s * 0.05, "#ffd6e6");
    }
    return out;
}

// Wraps inside between the frame, painted first, and the gloss bar and inner outline, painted last
// so that the outline covers the clipped edge of the content.
std::string cardBase(const CardLook& look, double s, const std::string& inside) {
    // The outer stroke is centred on its path, so the rectangle starts half a stroke in and the
    // ink ends exactly at 0 and s. For s = 600 the stroke is 15.6 and the inner area begins at 45.
    // The inset and the 0.07 corner radius must equal those in innerArea, or outline and content
    // part.
    const double outer = s * 0.026, inset = s * 0.075;
    return "<rect x=\"" + num(outer / 2) + "\" y=\"" + num(outer / 2) + "\" width=\"" + num(s - outer) + "\" height=\"" +
           num(s - outer) + "\" rx=\"" + num(s * 0.12) + "\" fill=\"" + look.frame + "\" stroke=\"" + kInk +
           "\" stroke-width=\"" + num(outer) + "\"/>\n" + inside +
           "<rect x=\"" + num(s * 0.1) + "\" y=\"" + num(s * 0.035) + "\" width=\"" + num(s * 0.8) + "\" height=\"" +
           num(s * 0.03) + "\" rx=\"" + num(s * 0.015) + "\" fill=\"#fff\" fill-opacity=\"0.45\"/>\n" +
           "<rect x=\"" + num(inset) + "\" y=\"" + num(inset) + "\" width=\"" + num(s - 2 * inset) + "\" height=\"" +
           num(s - 2 * inset) + "\" rx=\"" + num(s * 0.07) + "\" fill=\"none\" stroke=\"" + kInk + "\" stroke-width=\"" +
           num(s * 0.012) + "\"/>\n";
}

// Clips content, laid over the ground colour, to the rounded window of the card. The clip's id is
// built from ids, so two cards in one document need different ids, as "pb" and "pf" in previews.
std::string innerArea(const CardLook& look, double s, const std::string& ids, const std::string& content) {
    const double inset = s * 0.075;
    const std::string box = "<rect x=\"" + num(inset) + "\" y=\"" + num(inset) + "\" width=\"" + num(s - 2 * inset) +
                            "\" height=\"" + num(s - 2 * inset) + "\" rx=\"" + num(s * 0.07) + "\"/>";
    return "<clipPath id=\"" + ids + "inner\">" + box + "</clipPath>\n<g clip-path=\"url(#" + ids + "inner)\">" +
           "<rect width=\"" + num(s) + "\" height=\"" + num(s) + "\" fill=\"" + look.ground + "\"/>" + content + "</g>\n";
}

// A face drawn at size s (in its own units) with the given subject.
std::string faceBody(const CardLook& look, const Subject& subject, double s, const std::string& ids) {
    // The subject's box starts further in than the 0.075 inset, which keeps it off the inner
    // outline: for s = 600 it begins at 78 and is 444 wide and high.
    const double margin = s * 0.13;
    return cardBase(look, s,
                    innerArea(look, s, ids, groundMarks(look, s)) +
                        placeSubject(subject, margin, margin, s - 2 * margin, s - 2 * margin, s * 0.012, ids));
}

std::string backBody(const CardLook& look, double s, const std::string& ids) {
    std::string marks;
    // A grid of 4 by 4 without its middle four, which leaves 12 marks; the white disc painted
    // later would hide those four anyway.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (!((x == 1 || x == 2) && (y == 1 || y == 2)))
                marks += emblem(look.emblem, s * (0.17 + x * 0.22), s * (0.17 + y * 0.22), s * 0.06, "#fff", "none");
    // A full rectangle in the frame colour covers the ground that innerArea paints, so the back
    // shows the frame colour throughout.
    const std::string inside =
        innerArea(look, s, ids, "<rect width=\"" + num(s) + "\" height=\"" + num(s) + "\" fill=\"" + look.frame +
                                    "\"/><g fill-opacity=\"0.45\" opacity=\"0.45\">" + marks + "</g>");
    return cardBase(look, s, inside) + "<circle cx=\"" + num(s / 2) + "\" cy=\"" + num(s / 2) + "\" r=\"" + num(s * 0.22) +
           "\" fill=\"#fff\" stroke=\"" + kInk + "\" stroke-width=\"" + num(s * 0.018) + "\"/>\n" +
           emblem(look.emblem, s / 2, s / 2 + s * 0.01, s * 0.14, look.frame, kInk, s * 0.014);
}

// A card picture with a clear margin round the card: laid side by side, cards never touch.
std::string withMargin(double s, const std::string& body) {
    // Scales the card about the middle of an unchanged canvas: at s = 600 the card becomes 540
    // wide with 30 clear on each side.
    const double k = 0.9;
    return svgDocument(s, s, "<g transform=\"translate(" + num(s * (1 - k) / 2) + " " + num(s * (1 - k) / 2) + ") scale(" +
                                 num(k) + ")\">" + body + "</g>");
}

void cardSets(const Art& art, std::vector<PictureJob>& jobs) {
    for (const CardLook& look : looks(art)) {
        const double s = look.size;
        jobs.push_back(svgJob(look.set + ".png", withMargin(s, backBody(look, s, "b")), look.size, look.size));
        // Faces are numbered from 1 in the order of subjects(), so reordering that list changes
        // which animal a file shows. The ids "b" and "f" can repeat because each card is a
        // document of its own.
        for (std::size_t i = 0; i < subjects().size(); ++i)
            jobs.push_back(svgJob(look.set + "_" + std::to_string(i + 1) + ".png",
                                  withMargin(s, faceBody(look, subjects()[i], s, "f")), look.size, look.size));
    }
}

// The menu's choice of level: the set's back and one face fanned, with one to four stars for the level.
void previews(const Art& art, std::vector<PictureJob>& jobs) {
    // One hero per level, in level order; findSubject's result is dereferenced directly, so each
    // name must be one it knows.
    const char* heroes[4] = {"lion", "elephant", "giraffe", "zebra"};
    const std::vector<CardLook> all = looks(art);
    for (int level = 1; level <= 4; ++level) {
        const CardLook& look = all[level - 1];
        const double w = 420, h = 460, s = 280;
        std::string stars;
        // Centres the row on w / 2 with a step of 74: level 4 puts stars at 99, 173, 247 and 321.
        // The 2.0 keeps the halves; with whole-number division level 2 would sit 37 too far right.
        for (int k = 0; k < level; ++k)
            stars += emblem("star", w / 2 + (k - (level - 1) / 2.0) * 74, 404, 32, art.c("yellow"), kInk, 6);
        // Both cards turn about (140, 140), the middle of a 280 card, and the face comes second to
        // overlap the back. The pill grows by 74 per star plus 18 at each end, and its middle, 366
        // + 38, is the stars' 404.
        const std::string body =
            "<g transform=\"translate(40 40) rotate(-12 140 140)\">" + backBody(look, s, "pb") + "</g>\n" +
            "<g transform=\"translate(110 56) rotate(8 140 140)\">" + faceBody(look, *findSubject(heroes[level - 1]), s, "pf") +
            "</g>\n" + "<rect x=\"" + num(w / 2 - level * 37 - 18) + "\" y=\"366\" width=\"" + num(level * 74 + 36) +
            "\" height=\"76\" rx=\"38\" fill=\"" + look.frame + "\" stroke=\"" + kInk + "\" stroke-width=\"6\"/>\n" + stars;
        jobs.push_back(svgJob("card" + std::to_string(level) + "menu.png", svgDocument(w, h, body), 420, 460));
    }
}

std::string background(const Art& art) {
    const double w = 2160, h = 1350;
    std::string body = skyGradient("sky", w, h, "#8fd8fb", "#e9f8ff") + cloud(420, 200, 150) + cloud(1500, 150, 120) +
                       cloud(1900, 320, 90) + "<circle cx=\"1820\" cy=\"190\" r=\"110\" fill=\"#ffe27a\"/>\n" +
                       hill(w, h, 860, 40, 2, 0.1, "#c6e58f");
    // The boxes of all three trees end at y = 1010 whatever their size: for 300 the top is 770 and
    // the height 240. The hills appended next paint over them, and the x in the id keeps the
    // trees' ids apart.
    for (const auto& [x, size] : {std::pair<double, double>{300, 300}, {1250, 200}, {1850, 260}})
        body += "<g opacity=\"0.55\">" + placeSubject(*findSubject("acacia"), x - size / 2, 1010 - size * 0.8, size,
                                                      size * 0.8, 4, "t" + std::to_string(static_cast<int>(x))) + "</g>";
    body += hill(w, h, 990, 30, 3, 0.6, "#a7d46a") + hill(w, h, 1150, 20, 4, 0.3, art.c("sand")) + grassTufts(0, w, 1352, 80, art.c("grass"), art.c("leaf"), 3);
    return svgDocument(w, h, body);
}

// Player 1 gets the lion, any other number the elephant. The subject's box is centred on the disc;
// at s = 200 its corners lie about 91 from the middle, inside the coloured radius of 98. The
// player number in the id lets both avatars share one document, as the draw panel needs.
std::string avatar(const Art& art, int player, double s) {
    const Subject& hero = *findSubject(player == 1 ? "lion" : "elephant");
    const std::string colour = art.c(player == 1 ? "orange" : "sky");
    return art.disc(s / 2, s / 2, s / 2 - 2, colour) +
           "<circle cx=\"" + num(s / 2) + "\" cy=\"" + num(s / 2) + "\" r=\"" + num(s * 0.38) + "\" fill=\"#fff\"/>\n" +
           placeSubject(hero, s * 0.16, s * 0.2, s * 0.68, s * 0.6, s * 0.02, "a" + std::to_string(player));
}

void twoPlayerPictures(const Art& art, std::vector<PictureJob>& jobs) {
    // The toolbar and its avatars are drawn at half their drawing's size: the app sizes the score digits in
    // the toolbar's pixels, so they come out twice as big beside the same layout.
    for (int player : {1, 2})
        jobs.push_back(svgJob("avatarP" + std::to_string(player) + ".png", svgDocument(200, 200, avatar(art, player, 200)), 100,
                              100));
    // The app writes each score, white and top-aligned, into the middle 80 % of the toolbar's width at 30 %
    // and 47 % from its top: each pill is centred on where the digits fall, dark enough for white digits.
    const double w = 300, h = 1000;
    // Starts 80 left of the canvas so that the rounded left corners, radius 60, are cut off and
    // the bar sits flush with that edge; the right side ends at 292, leaving 8 clear.
    std::string toolbar = art.tile(-80, 8, w + 72, h - 16, 60, art.c("cream"));
    // 300 and 470 are the 30 % and 47 % of the height of 1000. Each pill is 96 high and starts 8
    // above its value, so the first spans 292 to 388.
    for (const auto& [top, fill] : {std::pair<double, std::string>{300, kScorePill1}, {470, kScorePill2}})
        toolbar += "<rect x=\"20\" y=\"" + num(top - 8) + "\" width=\"200\" height=\"96\" rx=\"48\" fill=\"" + fill +
                   "\" stroke=\"" + kInk + "\" stroke-width=\"7\"/>\n";
    jobs.push_back(svgJob("scoretoolbar.png", svgDocument(w, h, toolbar), 150, 500));
    // Winner panels: the winner's avatar big under a crown, a burst of stars; the draw shows both holding hands.
    const double pw = 1000, ph = 760;
    for (int player : {1, 2}) {
        std::string body = art.tile(10, 60, pw - 20, ph - 70, 90, art.c(player == 1 ? "yellow" : "sky"));
        for (const auto& [x, y] : {std::pair<double, double>{140, 200}, {860, 200}, {140, 580}, {860, 580}})
            body += emblem("star", x, y, 46, "#fff", kInk, 6);
        // The avatar spans 270 to 730, centred on 500 like the crown, which follows it so that it
        // lies on top.
        body += "<g transform=\"translate(270 150)\">" + avatar(art, player, 460) + "</g>\n" +
                emblem("crown", 500, 130, 120, art.c("yellow"), kInk, 10);
        jobs.push_back(svgJob("player" + std::to_string(player) + "win.png", svgDocument(pw, ph, body), 1000, 760));
    }
    std::string draw = art.tile(10, 60, pw - 20, ph - 70, 90, art.c("grass"));
    // The avatars span 90 to 470 and 530 to 910, mirrored about the panel's middle at 500.
    draw += "<g transform=\"translate(90 200)\">" + avatar(art, 1, 380) + "</g>\n<g transform=\"translate(530 200)\">" +
            avatar(art, 2, 380) + "</g>\n" + emblem("heart", 500, 150, 80, art.c("red"), kInk, 8) +
            emblem("star", 120, 160, 44, "#fff", kInk, 6) + emblem("star", 880, 160, 44, "#fff", kInk, 6);
    jobs.push_back(svgJob("draw.png", svgDocument(pw, ph, draw), 1000, 760));
}

}  // namespace

std::vector<PictureJob> memoryJobs(const Palette& palette) {
    const Art art(palette);
    std::vector<PictureJob> jobs;
    cardSets(art, jobs);
    previews(art, jobs);
    // JPEG holds no transparency, so this picture has to paint its whole canvas, unlike the cards
    // with their clear margins.
    jobs.push_back(svgJob("Sfondo_Memory_Game.jpg", background(art), 2160, 1350));
    twoPlayerPictures(art, jobs);
    return jobs;
}

}  // namespace assetgen

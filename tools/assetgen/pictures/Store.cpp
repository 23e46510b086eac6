/*
 * Builds the store's picture jobs by composing SVG text, with the games' pictures first and the
 * store panel's own pictures after them. For a listed picture, control runs from its file name to
 * an advert, and from there to a banner or an icon that places the advert's cast by fractions of
 * the picture size. Each cast member is tried against the shapes drawn here before the shared
 * subjects are searched. Every picture is its own SVG document, so ids such as "g" and "c" can
 * repeat from one picture to the next.
 */
#include "tools/assetgen/pictures/Store.h"

#include <cstdio>
#include <fstream>
#include <sstream>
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

// A box with its top-left corner at x, y. The subject is fitted into it in proportion, so a box of
// another shape leaves free space around the figure.
struct Cast {
    std::string subject;
    double x, y, w, h;  // fractions of the picture
};

// What each advertised game shows: its ground colours and the friends on it.
struct Advert {
    // key ties the advert to its files: it must stand between "_" and "." in the picture's name.
    // top and bottom are the two ends of the background gradient.
    std::string key, top, bottom;
    std::vector<Cast> cast;
};

// Within a cast, later entries paint over earlier ones, so the rainbow has to come before the
// train that overlaps it. A subject name that neither storeOnly nor findSubject knows draws
// nothing.
std::vector<Advert> adverts() {
    return {{"oceanfriends", "#5ac8fa", "#2864c8", {{"fish", 0.1, 0.2, 0.4, 0.35}, {"turtle", 0.5, 0.5, 0.4, 0.4}, {"fish", 0.62, 0.12, 0.28, 0.25}}},
            {"farmday", "#bfe8ff", "#8cc84b", {{"hut", 0.1, 0.25, 0.5, 0.55}, {"sun", 0.6, 0.08, 0.3, 0.3}, {"flower", 0.6, 0.45, 0.3, 0.45}}},
            {"dinopuzzles", "#fff096", "#ff8c42", {{"dino", 0.05, 0.2, 0.55, 0.65}, {"dino", 0.55, 0.35, 0.4, 0.5}}},
            {"spaceshapes", "#3b1f7a", "#d65aa0", {{"rocket", 0.06, 0.12, 0.5, 0.8}, {"shapes", 0.5, 0.08, 0.46, 0.84}}},
            {"littlebakery", "#ffe3f1", "#ff96be", {{"cupcake", 0.2, 0.12, 0.6, 0.75}}},
            {"forestband", "#8fd8fb", "#2e8b57", {{"drum", 0.05, 0.35, 0.3, 0.5}, {"monkey", 0.36, 0.15, 0.3, 0.7}, {"parrot", 0.7, 0.15, 0.24, 0.6}}},
            {"abcgarden", "#e9f8ff", "#8cc84b", {{"abc", 0.06, 0.42, 0.88, 0.5}, {"flower", 0.06, 0.06, 0.3, 0.42}, {"bee", 0.56, 0.08, 0.36, 0.32}}},
            {"countingbugs", "#fff8dc", "#8cc84b", {{"ladybug", 0.05, 0.15, 0.45, 0.45}, {"ladybug", 0.5, 0.45, 0.4, 0.4}, {"bee", 0.55, 0.08, 0.35, 0.3}}},
            {"colourtrain", "#bfe8ff", "#ffd13b", {{"rainbow", 0.18, 0.04, 0.64, 0.4}, {"train", 0.04, 0.36, 0.92, 0.56}}},
            {"puzzlezoo", "#fff096", "#8cc84b", {{"giraffe", 0.1, 0.1, 0.3, 0.8}, {"zebra", 0.42, 0.4, 0.5, 0.5}}},
            {"bedtimestars", "#1d2a6b", "#4a5aa8", {{"moon", 0.15, 0.15, 0.6, 0.6}, {"star", 0.68, 0.12, 0.22, 0.22}}}};
}

// The few shapes only the store needs; the rest come from the shared subjects.
std::string storeOnly(const std::string& name, double x, double y, double w, double h, const Art& art) {
    // The shapes below are drawn in a 300 x 300 square, and the smaller ratio keeps that square
    // inside the box. A box of 600 x 300 gives s = 1 and moves the drawing 150 to the right, which
    // centres it.
    const double s = std::min(w / 300, h / 300);
    const std::string at = "<g transform=\"translate(" + num(x + (w - 300 * s) / 2) + " " + num(y + (h - 300 * s) / 2) + ") scale(" +
                           num(s) + ")\" stroke=\"" + kInk + "\" stroke-width=\"8\" stroke-linejoin=\"round\">";
    // Names tested here win over a shared subject of the same name. Each branch closes the group
    // opened in at.
    if (name == "star") return at + emblem("star", 150, 150, 140, art.c("yellow")) + "</g>\n";
    if (name == "dino")
        return at + "<path d=\"M40,240 Q40,150 120,140 L170,60 Q190,30 220,40 Q260,50 250,80 Q240,100 210,96 L200,150 Q260,170 "
                    "290,250 Q230,230 200,240 L190,290 L160,290 L150,250 L100,250 L90,290 L60,290 Z\" fill=\"" + art.c("grass") +
                    "\"/>" + emblem("star", 120, 200, 18, art.c("yellow")) + "<circle cx=\"222\" cy=\"62\" r=\"9\" fill=\"" + kInk +
                    "\" stroke=\"none\"/></g>\n";
    if (name == "cupcake")
        return at + "<path d=\"M70,170 L230,170 L205,280 L95,280 Z\" fill=\"" + art.c("sky") + "\"/>"
                    "<path d=\"M60,175 Q40,120 100,110 Q110,50 160,60 Q220,50 220,110 Q270,120 240,175 Z\" fill=\"" + art.c("pink") +
                    "\"/><circle cx=\"160\" cy=\"48\" r=\"22\" fill=\"" + art.c("red") + "\"/></g>\n";
    if (name == "train") {
        // An engine pulling two wagons, each its own colour, on a rail.
        std::string train = "<path d=\"M10,262 L290,262\" fill=\"none\" stroke-width=\"10\"/>";
        const char* wagons[2] = {"sky", "grass"};
        // The wagons start at 12 and 96 and are 74 wide, which leaves gaps of 10 between them and
        // before the engine at 180.
        for (int i = 0; i < 2; ++i) {
            const double left = 12 + i * 84;
            train += "<rect x=\"" + num(left) + "\" y=\"170\" width=\"74\" height=\"62\" rx=\"10\" fill=\"" + art.c(wagons[i]) +
                     "\"/><rect x=\"" + num(left + 14) + "\" y=\"152\" width=\"46\" height=\"22\" rx=\"8\" fill=\"" +
                     art.c(i ? "yellow" : "pink") + "\"/>";
        }
        train += "<path d=\"M180,232 L180,120 L240,120 L240,170 L290,170 L290,232 Z\" fill=\"" + art.c("red") +
                 "\"/><rect x=\"192\" y=\"132\" width=\"36\" height=\"30\" rx=\"6\" fill=\"#fff6dc\"/>"
                 "<rect x=\"254\" y=\"130\" width=\"24\" height=\"42\" fill=\"" + art.c("blue") + "\"/>"
                 "<rect x=\"246\" y=\"118\" width=\"40\" height=\"16\" rx=\"6\" fill=\"" + art.c("blue") + "\"/>";
        // Wheels are added after the bodies so they cover the lower edges. Those beyond 190 belong
        // to the engine and are larger: 204 and 264 get radius 22, the four wagon wheels 16.
        for (double wheel : {34.0, 74.0, 118.0, 158.0, 204.0, 264.0})
            train += "<circle cx=\"" + num(wheel) + "\" cy=\"240\" r=\"" + num(wheel > 190 ? 22 : 16) + "\" fill=\"" + art.c("yellow") + "\"/>";
        train += "<circle cx=\"268\" cy=\"86\" r=\"16\" fill=\"#fff\" stroke=\"none\" fill-opacity=\"0.9\"/><circle cx=\"282\" "
                 "cy=\"58\" r=\"12\" fill=\"#fff\" stroke=\"none\" fill-opacity=\"0.8\"/>";
        return at + train + "</g>\n";
    }
    if (name == "abc") {
        // Three toy blocks with A, B and C.
        std::string blocks;
        const char* colours[3] = {"red", "blue", "orange"};
        for (int i = 0; i < 3; ++i) {
            // Blocks start at 12, 108 and 204, the middle one 40 higher, and the last ends at 290,
            // inside the 300 square.
            const double bx = 12 + i * 96, by = i == 1 ? 80 : 120;
            // The outer blocks tilt by -6 and 6 degrees about their own centre (half of 86 is 43).
            // The transform sits on the rectangle alone, so the letters stay upright. Painting the
            // stroke first keeps the ink outline from eating into the white letter.
            blocks += "<rect x=\"" + num(bx) + "\" y=\"" + num(by) + "\" width=\"86\" height=\"86\" rx=\"14\" fill=\"" +
                      art.c(colours[i]) + "\" transform=\"rotate(" + num(i == 1 ? 0 : (i ? 6 : -6)) + " " + num(bx + 43) + " " +
                      num(by + 43) + ")\"/>" + "<text x=\"" + num(bx + 43) + "\" y=\"" + num(by + 66) +
                      "\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"62\" text-anchor=\"middle\" fill=\"#fff\" "
                      "stroke-width=\"5\" paint-order=\"stroke\">" + std::string(1, static_cast<char>('A' + i)) + "</text>";
        }
        return at + blocks + "</g>\n";
    }
    if (name == "rocket")
        return at + "<path d=\"M150,20 Q210,80 205,190 L95,190 Q90,80 150,20 Z\" fill=\"#fff6dc\"/>"
                    "<path d=\"M95,150 L50,220 L100,205 Z M205,150 L250,220 L200,205 Z\" fill=\"" + art.c("red") + "\"/>"
                    "<circle cx=\"150\" cy=\"110\" r=\"30\" fill=\"" + art.c("sky") + "\"/>"
                    "<path d=\"M110,192 L190,192 L178,214 L122,214 Z\" fill=\"" + art.c("grey") + "\"/>"
                    "<path d=\"M128,216 Q150,300 172,216 Z\" fill=\"" + art.c("orange") + "\"/>"
                    "<path d=\"M140,218 Q150,262 160,218 Z\" fill=\"" + art.c("yellow") + "\" stroke=\"none\"/></g>\n";
    if (name == "shapes")
        return at + "<path d=\"M150,16 L226,136 L74,136 Z\" fill=\"" + art.c("yellow") + "\"/>"
                    "<rect x=\"40\" y=\"168\" width=\"100\" height=\"100\" rx=\"12\" fill=\"" + art.c("sky") + "\" "
                    "transform=\"rotate(-10 90 218)\"/><circle cx=\"222\" cy=\"218\" r=\"54\" fill=\"" + art.c("grass") +
                    "\"/></g>\n";
    // The id prefix includes x because one cast may hold the same subject twice, such as the two
    // fish. Copies at different x then keep separate clip ids within one document.
    const Subject* subject = findSubject(name);
    return subject != nullptr ? placeSubject(*subject, x, y, w, h, 6, name + num(x)) : "";
}

// Turns the fractions into pixels of a w x h picture, so one cast serves both the wide banner and
// the square icon.
std::string cast(const Advert& advert, double w, double h, const Art& art) {
    std::string out;
    for (const Cast& c : advert.cast) out += storeOnly(c.subject, c.x * w, c.y * h, c.w * w, c.h * h, art);
    return out;
}

std::string banner(const Advert& advert, double w, double h, const Art& art) {
    std::string body = skyGradient("g", w, h, advert.top, advert.bottom) + cloud(w * 0.15, h * 0.15, h * 0.14, 0.6) +
                       cloud(w * 0.85, h * 0.2, h * 0.12, 0.6);
    // Works on a copy, because the advert belongs to the list shared by all pictures.
    Advert wide = advert;
    for (Cast& c : wide.cast) {
        // Squeezes the cast into the middle 70 percent of the width and leaves heights alone. A
        // box from 0.1 to 0.5 becomes 0.22 to 0.50.
        c.x = 0.15 + c.x * 0.7;
        c.w *= 0.7;
    }
    return svgDocument(w, h, body + cast(wide, w, h, art));
}

// The scene is clipped to a rounded square inset by 10. The frame is drawn after the clipped
// group, since inside it the outer half of the stroke would be cut off. With its 8 wide stroke
// centred on the edge, the frame reaches from 6 to 14 pixels in.
std::string appIcon(const Advert& advert, double s, const Art& art) {
    const std::string box = "<rect x=\"10\" y=\"10\" width=\"" + num(s - 20) + "\" height=\"" + num(s - 20) + "\" rx=\"" +
                            num(s * 0.22) + "\"/>";
    return svgDocument(s, s, "<clipPath id=\"c\">" + box + "</clipPath><g clip-path=\"url(#c)\">" +
                                 skyGradient("g", s, s, advert.top, advert.bottom) + cast(advert, s, s, art) + "</g>" +
                                 "<rect x=\"10\" y=\"10\" width=\"" + num(s - 20) + "\" height=\"" + num(s - 20) + "\" rx=\"" +
                                 num(s * 0.22) + "\" fill=\"none\" stroke=\"" + kInk + "\" stroke-width=\"8\"/>");
}

// The list is built on the first call and never changed, so the returned pointers stay valid. For
// example, "store_banner_farmday.png" finds "farmday". Null means no advert matches.
const Advert* advertFor(const std::string& file) {
    static const std::vector<Advert> all = adverts();
    for (const Advert& advert : all)
        if (file.find("_" + advert.key + ".") != std::string::npos) return &advert;
    return nullptr;
}

// Reads one picture per line, as a name and a size such as 320x200; further fields are ignored. A
// file that cannot be opened gives no jobs, and storeJobs still adds its fixed pictures.
std::vector<PictureJob> listedPictures(const std::filesystem::path& file, const Art& art) {
    std::vector<PictureJob> jobs;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, size;
        int w = 0, h = 0;
        // The order of the tests matters: name[0] is read only once a name was extracted. Blank
        // lines, lines starting with "#" and sizes without both numbers are skipped.
        if (!(fields >> name >> size) || name[0] == '#' || std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2) continue;
        const Advert* advert = advertFor(name);
        if (advert == nullptr) continue;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        const bool isBanner = name.rfind("store_banner_", 0) == 0;
        // An icon is drawn as a square of side w; the listed height goes only to its job.
        jobs.push_back(svgJob(name, isBanner ? banner(*advert, w, h, art) : appIcon(*advert, w, art), w, h));
    }
    return jobs;
}

// Puts the lion on a disc in the left h x h square. The shared subjects must include one called
// "lion".
std::string logo(const Art& art, double w, double h) {
    std::string body = art.disc(h / 2, h / 2, h / 2 - 4, art.c("yellow")) +
                       placeSubject(*findSubject("lion"), h * 0.12, h * 0.2, h * 0.76, h * 0.6, 4, "l");
    // Emblems appear only when the logo is wider than 1.5 times its height, so the 150 x 150 logo
    // has none. At 600 x 150 they are centred at about 210, 313, 416 and 519, alternating pink
    // hearts and yellow stars.
    for (int k = 0; w > h * 1.5 && k < 4; ++k)
        body += emblem(k % 2 ? "star" : "heart", h * 1.4 + k * (w - h * 1.6) / 3.5, h / 2, h * 0.22,
                       art.c(k % 2 ? "yellow" : "pink"), kInk, 5);
    return svgDocument(w, h, body);
}

}  // namespace

// The drawings are complete SVG text before svgJob is called, so art is needed only within this
// function.
std::vector<PictureJob> storeJobs(const std::filesystem::path& picturesFile, const Palette& palette) {
    const Art art(palette);
    std::vector<PictureJob> jobs = listedPictures(picturesFile, art);
    auto add = [&jobs](const std::string& name, const std::string& svg, int w, int h) { jobs.push_back(svgJob(name, svg, w, h)); };
    // JPEG has no transparency, so each .jpg below starts from a gradient or rectangle that covers
    // its whole area.
    add("store_sfondo.jpg", svgDocument(2160, 1350, skyGradient("g", 2160, 1350, "#bfe8ff", "#fff8dc")), 2160, 1350);
    std::string dots;
    // Odd rows shift by 54, half the spacing of 108, which staggers the dots. Even rows run from
    // 54 to 2106 and odd ones from 108 to 2160, where the last dot is cut in half by the right
    // edge.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            dots += "<circle cx=\"" + num(54 + x * 108 + (y % 2) * 54) + "\" cy=\"" + num(50 + y * 100) + "\" r=\"10\" fill=\"#ffe9a0\"/>";
    add("store_sfondo_icons.jpg", svgDocument(2160, 1215, "<rect width=\"2160\" height=\"1215\" fill=\"#fff8dc\"/>" + dots), 2160, 1215);
    add("store_sfondo_banners.jpg",
        svgDocument(2160, 600, skyGradient("g", 2160, 600, "#8fd8fb", "#e9f8ff") + cloud(300, 120, 140) + cloud(1800, 100, 120) +
                                   hill(2160, 600, 540, 20, 3, 0.2, art.c("grass"))),
        2160, 600);
    add("store_sfondo_header.jpg",
        svgDocument(2160, 216, "<rect width=\"2160\" height=\"216\" fill=\"" + art.c("orange") + "\"/><rect y=\"196\" width=\"2160\" "
                               "height=\"20\" fill=\"" + art.c("red") + "\"/>" + grassTufts(0, 2160, 200, 30, art.c("yellow"), "#ffb13b", 5)),
        2160, 216);
    add("store_sfondo_section.jpg",
        // Stretched across the store under the section's title: a warm band with the app's dark edges, no corners.
        svgDocument(512, 96, "<rect width=\"512\" height=\"96\" fill=\"" + art.c("yellow") + "\"/><rect y=\"10\" width=\"512\" "
                             "height=\"14\" fill=\"#fff\" fill-opacity=\"0.4\"/><rect width=\"512\" height=\"5\" fill=\"" + kInk +
                             "\"/><rect y=\"89\" width=\"512\" height=\"7\" fill=\"" + kInk + "\"/>"),
        512, 96);
    add("store_logo_header_standard.png", logo(art, 600, 150), 600, 150);
    add("store_logo_header_small.png", logo(art, 150, 150), 150, 150);
    // Both orientations use the same drawing under separate names.
    add("store_btn_close_landscape.png", roundButton(art, art.c("red"), "cancel"), 256, 256);
    add("store_btn_close_portrait.png", roundButton(art, art.c("red"), "cancel"), 256, 256);
    return jobs;
}

}  // namespace assetgen

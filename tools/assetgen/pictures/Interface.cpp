#include "tools/assetgen/pictures/Interface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/assetgen/ScreenShape.h"
#include "tools/assetgen/Svg.h"
#include "tools/assetgen/SvgRenderer.h"
#include "tools/assetgen/pictures/Art.h"
#include "tools/assetgen/pictures/Backdrops.h"
#include "tools/assetgen/pictures/GameIcons.h"
#include "tools/assetgen/pictures/MenuBackdrop.h"
#include "tools/assetgen/pictures/Pen.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979;

struct Language {
    const char* code;
    const char* font;
    const char* memory;
    const char* paint;
    const char* stickers;
    const char* music;
};

const std::vector<Language>& languages() {
    static const std::vector<Language> all{
        {"en", "DejaVu Sans", "Memory", "Paint", "Stickers", "Music"},
        {"it", "DejaVu Sans", "Memory", "Colora", "Adesivi", "Musica"},
        {"fr", "DejaVu Sans", "Mémo", "Coloriage", "Gommettes", "Musique"},
        {"de", "DejaVu Sans", "Memo", "Ausmalen", "Sticker", "Musik"},
        {"es", "DejaVu Sans", "Parejas", "Colorea", "Pegatinas", "Música"},
        {"pt", "DejaVu Sans", "Memória", "Colorir", "Adesivos", "Música"},
        {"ru", "DejaVu Sans", "Найди пару", "Раскраска", "Наклейки", "Музыка"},
        {"zh", "Noto Sans CJK SC", "翻牌配对", "涂色", "贴纸", "音乐"},
        {"ko", "Noto Sans CJK KR", "짝 맞추기", "색칠놀이", "스티커", "음악"},
        {"ja", "Noto Sans CJK JP", "えあわせ", "ぬりえ", "シール", "おんがく"},
    };
    return all;
}

constexpr int kCaptionWidth = 300;
constexpr int kCaptionHeight = 80;
constexpr double kCaptionSize = 48;
constexpr double kCaptionWidthShare = 0.92;

// The largest size up to kCaptionSize at which the caption, outline included, fits its picture's width:
// measured on the caption as librsvg draws it, so every script and font is measured alike.
double fittingCaptionSize(const std::string& text, const char* font) {
    const int canvas = kCaptionWidth * 4;
    Picture drawn;
    std::string error;
    if (!renderSvg(svgDocument(canvas, kCaptionHeight,
                               label(text, canvas / 2.0, kCaptionHeight / 2.0, kCaptionSize, "#fff", kInk, font)),
                   canvas, kCaptionHeight, drawn, error))
        return kCaptionSize;
    int left = canvas, right = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.at(x, y).a > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    const int width = right - left + 1;
    if (width <= 0) return kCaptionSize;
    return std::min(kCaptionSize, kCaptionSize * kCaptionWidth * kCaptionWidthShare / width);
}

void add(std::vector<PictureJob>& jobs, const std::string& name, const std::string& svg, int w, int h) {
    jobs.push_back(svgJob(name, svg, w, h));
}

void curtainAndSplash(const Art& art, std::vector<PictureJob>& jobs) {
    // Curtain halves: each a little more than half of the screen at the curtain's reference scale.
    const std::pair<double, double> reference[4] = {{1024, 768}, {960, 640}, {1136, 640}, {2048, 976}};
    // reference[i] belongs to screenShapes()[i]: the rows must keep the order of the shapes, and a
    // fifth shape needs a fifth row, or the index runs past the array. The same holds for the
    // tables in menu.
    for (std::size_t i = 0; i < screenShapes().size(); ++i) {
        const ScreenShape& shape = screenShapes()[i];
        const int h = shape.height;
        // The reference width is scaled to the shape's height and 0.56 of it is kept. At 1024 x
        // 768 with a height of 768 this gives 573.44, cut to 573, while half the window is 512, so
        // the two halves overlap instead of leaving a slit.
        const int w = static_cast<int>(0.56 * reference[i].first * h / reference[i].second);
        std::string stripes;
        for (int s = 0; s * 90 < w + 90; ++s)
            stripes += "<rect x=\"" + num(s * 90) + "\" width=\"45\" height=\"" + num(h) + "\" fill=\"" +
                       art.c("orange") + "\"/>\n";
        const std::string drape = "<rect width=\"" + num(w) + "\" height=\"" + num(h) + "\" fill=\"" + art.c("red") +
                                  "\"/>\n" + stripes;
        add(jobs, "TransazioneA" + shape.suffix + ".jpg",
            svgDocument(w, h, drape + "<rect x=\"" + num(w - 24) + "\" width=\"24\" height=\"" + num(h) +
                                  "\" fill=\"" + art.c("yellow") + "\"/>\n"),
            w, h);
        // The drape of this half is shifted right by 60, and circles of radius 60 centred on x =
        // 60 cover the seam. Their left halves stand out over the empty strip as a scalloped edge,
        // so this half needs PNG transparency while the other can be a JPEG. The step of 120
        // equals the diameter, so neighbours just touch.
        std::string scallops;
        for (int s = 0; s * 120 < h + 120; ++s)
            scallops += "<circle cx=\"60\" cy=\"" + num(s * 120 + 60) + "\" r=\"60\" fill=\"" + art.c("yellow") + "\"/>\n";
        add(jobs, "TransazioneB" + shape.suffix + ".png",
            svgDocument(w, h, "<g transform=\"translate(60 0)\">" + drape + "</g>\n" + scallops +
                                  "<circle cx=\"" + num(w * 0.55) + "\" cy=\"" + num(h * 0.5) + "\" r=\"" +
                                  num(h * 0.12) + "\" fill=\"" + art.c("yellow") + "\" stroke=\"" + kInk +
                                  "\" stroke-width=\"10\"/>\n"),
            w, h);
        add(jobs, "splash" + shape.suffix + ".jpg", titleCard(art, shape.width, shape.height),
            shape.width, shape.height);
    }
    add(jobs, "SfondoMain.jpg", menuBackground(2160, 1350), 2160, 1350);
    add(jobs, "bg_white.png", svgDocument(16, 16, "<rect width=\"16\" height=\"16\" fill=\"#fff\"/>"), 16, 16);
}

// The grass along the foot of the menu, drawn over the window's full width.
constexpr int kGrassWidth = 2160;
constexpr double kGrassScale = 0.24;  // of blades drawn 200 high
constexpr int kGrassHeight = static_cast<int>(200 * kGrassScale);

void menu(const Art& art, std::vector<PictureJob>& jobs) {
    struct GameButton {
        const char* name;
        const char* colour;
        const char* game;
        bool rightHand;
    };
    const GameButton buttons[4] = {{"menumainsx1", "yellow", "memory", false},
                                   {"menumainsx2", "pink", "paint", false},
                                   {"menumaindx1", "grass", "stickers", true},
                                   {"menumaindx4", "sky", "music", true}};
    // The game buttons are shown at their own size, scaled by window height over the shape's reference
    // height: drawn for that reference window, the upper pair stands on the lower one and each pair leaves
    // the middle of the window free. The widest window of each shape sets how high the grass reaches.
    struct Reference {
        double width, height, widestRatio;
    };
    const Reference reference[4] = {{1024, 768, 1.45}, {960, 640, 1.69}, {1136, 640, 1.92}, {2048, 976, 2.25}};
    // The menu centres each caption at these fractions of the width (left-hand, right-hand); the picture follows.
    const std::pair<double, double> captionX[4] = {{0.5, 0.48}, {0.55, 0.435}, {0.55, 0.435}, {0.62, 0.36}};
    for (std::size_t i = 0; i < screenShapes().size(); ++i) {
        const ScreenShape& shape = screenShapes()[i];
        const Reference& ref = reference[i];
        const int h = static_cast<int>(ref.height * 0.36);
        const int w = static_cast<int>(ref.width * 0.43);
        // The tile stops above the grass, which the menu draws over the lower buttons' feet.
        const double foot = kGrassHeight * ref.widestRatio * ref.height / kGrassWidth + 4;
        const double tileHeight = h - 8 - foot;
        // The picture fills the tile under the caption.
        const double pictureY = h * 0.17;
        const double pictureSize = 4 + tileHeight - pictureY;
        const double pictureScale = pictureSize / 256;
        for (const GameButton& b : buttons) {
            const double pictureX = w * (b.rightHand ? captionX[i].second : captionX[i].first) - pictureSize / 2;
            add(jobs, std::string(b.name) + shape.suffix + ".png",
                svgDocument(w, h, art.tile(4, 4, w - 8, tileHeight, h * 0.14, art.c(b.colour)) +
                                      "<g transform=\"translate(" + num(pictureX) + " " + num(pictureY) + ") scale(" +
                                      num(pictureScale) + ")\">" + gameIcon(art, b.game) + "</g>\n"),
                w, h);
        }
        // The Paint page's five columns of 320 x 240 thumbnails fit inside 1984 pixels; wider shapes get a
        // wider bar.
        const double ratio = static_cast<double>(shape.width) / shape.height;
        const int bw = std::max(1984, 1800 + static_cast<int>((ratio - 1.33) * 450));
        add(jobs, "bar_level_memory" + shape.suffix + ".png",
            svgDocument(bw, 1040, art.tile(6, 6, bw - 12, 1028, 90, art.c("cream"))), bw, 1040);
    }
    for (const Language& lang : languages()) {
        const std::string code = lang.code;
        // Every language's title is the app's name, in the splash's letters.
        add(jobs, "titolo_" + code + ".png",
            svgDocument(1000, 300, label(kAppName, 500, 150, 150, art.c("yellow"), kInk, "DejaVu Sans")), 1000, 300);
        const std::pair<const char*, const char*> captions[4] = {
            {"textsx1", lang.memory}, {"textsx2", lang.paint}, {"textdx1", lang.stickers}, {"textdx4", lang.music}};
        // One size for the four captions of the page: the one at which the widest fits its picture.
        double size = kCaptionSize;
        for (const auto& caption : captions) size = std::min(size, fittingCaptionSize(caption.second, lang.font));
        for (const auto& [base, text] : captions)
            add(jobs, std::string(base) + "_" + code + ".png",
                svgDocument(kCaptionWidth, kCaptionHeight,
                            label(text, kCaptionWidth / 2, kCaptionHeight / 2, size, "#fff", kInk, lang.font)),
                kCaptionWidth, kCaptionHeight);
    }
    add(jobs, "btn_config.png", roundButton(art, art.c("grey"), "gear"), 256, 256);
    add(jobs, "btn_adv.png", svgDocument(400, 400, art.tile(8, 8, 384, 384, 60, art.c("purple"))), 400, 400);
    add(jobs, "advplaceholder.png", svgDocument(300, 300, art.tile(0, 0, 300, 300, 50, art.c("sky")) +
                                                              "<g transform=\"translate(22 22)\">" + icon("star") + "</g>"),
        300, 300);
    // The games show their back button dimmed until it is armed: a pale disc and a thick dark arrow and ring
    // keep it readable at that opacity over light and dark landscapes alike.
    add(jobs, "btnBack.png",
        svgDocument(256, 256, "<circle cx=\"128\" cy=\"128\" r=\"117\" fill=\"" + art.c("cream") + "\" stroke=\"" + std::string(kInk) +
                                  "\" stroke-width=\"18\"/><path d=\"M148,66 L84,128 L148,190\" fill=\"none\" stroke=\"" +
                                  std::string(kInk) +
                                  "\" stroke-width=\"44\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"),
        256, 256);
    // The tree's crown hangs into the top-right corner, and the leaf into the top-left one: both stay above
    // the upper game buttons (the tree is scaled to the window height, the leaf to a third of it).
    add(jobs, "quinte_albero.png",
        svgDocument(500, 1400, "<ellipse cx=\"380\" cy=\"90\" rx=\"300\" ry=\"150\" fill=\"" + art.c("leaf") +
                                   "\"/><ellipse cx=\"330\" cy=\"196\" rx=\"190\" ry=\"80\" fill=\"" + art.c("grass") +
                                   "\"/>"),
        500, 1400);
    // Tall blades stand in the corners only: across the middle the grass stays a low fringe under the lowest
    // row of the Paint page, which comes down to just above the window's foot on wide screens.
    std::string blades;
    for (int i = 0; i < 40; ++i) {
        const double x = i * 54;
        const bool corner = x < kGrassWidth * 0.07 || x > kGrassWidth * 0.9;
        const double tip = corner ? 20 + (i % 4) * 20 : 150 + (i % 3) * 10;
        blades += "<path d=\"M" + num(x) + ",200 Q" + num(x + 20) + "," + num((tip + 200) / 2) + " " +
                  num(x + 40 + (i % 3) * 8) + "," + num(tip) + " Q" + num(x + 44) + "," + num((tip + 400) / 3) + " " +
                  num(x + 60) + ",200 Z\" fill=\"" + art.c(i % 2 ? "grass" : "leaf") + "\"/>";
    }
    // The grass grows with the window's width; the lower buttons keep their feet clear of it.
    add(jobs, "quinte_erba.png",
        svgDocument(kGrassWidth, kGrassHeight, "<g transform=\"scale(1 " + num(kGrassScale) + ")\">" + blades + "</g>"),
        kGrassWidth, kGrassHeight);
    add(jobs, "quinte_foglia.png",
        svgDocument(600, 500, "<path d=\"M0,0 L560,0 Q400,90 280,200 Q160,320 0,340 Z\" fill=\"" + art.c("leaf") +
                                  "\"/><path d=\"M0,0 Q240,150 400,50\" fill=\"none\" stroke=\"" + art.c("grass") +
                                  "\" stroke-width=\"18\"/>"),
        600, 500);
    const std::pair<const char*, const char*> players[4] = {{"singleplayer_on", "yellow"}, {"singleplayer_off", "grey"},
                                                            {"multiplayer_on", "yellow"}, {"multiplayer_off", "grey"}};
    for (const auto& [name, colour] : players) {
        const bool two = std::string(name).rfind("multi", 0) == 0;
        std::string people = "<circle cx=\"" + num(two ? 92 : 128) + "\" cy=\"100\" r=\"34\" fill=\"#fff\"/><rect x=\"" +
                             num(two ? 52 : 88) + "\" y=\"140\" width=\"80\" height=\"60\" rx=\"36\" fill=\"#fff\"/>";
        if (two)
            people += "<circle cx=\"164\" cy=\"100\" r=\"34\" fill=\"#fff\"/><rect x=\"124\" y=\"140\" width=\"80\" "
                      "height=\"60\" rx=\"36\" fill=\"#fff\"/>";
        add(jobs, std::string(name) + ".png", svgDocument(256, 256, art.disc(128, 128, 126, art.c(colour)) + people), 256, 256);
    }
}

// A gate key's digit: white on a thin outline and a soft shadow, so the holes of 4, 6, 8 and 9 stay open.
std::string gateDigit(int n) {
    const std::string text = "x=\"110\" y=\"115\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"110\" "
                             "text-anchor=\"middle\"";
    const std::string digit = std::to_string(n);
    // The shadow comes first and lies 7 lower, under the digit. paint-order draws the stroke
    // before the fill, so the white covers the stroke's inner half and 4.5 of its 9 units remain
    // as the outline.
    return "<text " + text + " transform=\"translate(0 7)\" fill=\"" + kInk + "\" fill-opacity=\"0.35\">" + digit +
           "</text>\n<text " + text + " fill=\"#fff\" stroke=\"" + kInk + "\" stroke-width=\"9\" stroke-linejoin=\"round\" "
           "paint-order=\"stroke\">" + digit + "</text>\n";
}

// Two upright white bars, the sign every child knows from a player, centred at (cx, cy).
std::string pauseSign(double cx, double cy) {
    std::string bars;
    for (double x : {cx - 58, cx + 10})
        bars += "<rect x=\"" + num(x) + "\" y=\"" + num(cy - 60) + "\" width=\"48\" height=\"120\" rx=\"14\" fill=\"#fff\" "
                "stroke=\"" + std::string(kInk) + "\" stroke-width=\"6\"/>\n";
    return bars;
}

void panels(const Art& art, std::vector<PictureJob>& jobs) {
    add(jobs, "ui_bckgrayalpha.png",
        svgDocument(16, 16, "<rect width=\"16\" height=\"16\" fill=\"#000\" fill-opacity=\"0.55\"/>"), 16, 16);
    add(jobs, "empty.png", svgDocument(8, 8, ""), 8, 8);
    // A message box is as wide as its share of the window, so its picture's width sets the size of its text on
    // screen: 500 keeps the text above 3.5 % of a 4:3 window's height. The height is the room above and below
    // the text and buttons, which the box adds; the box has no title, so no highlight waits for one.
    add(jobs, "popupmessage.png", svgDocument(500, 180, art.plainTile(6, 6, 488, 168, 44, art.c("blue"))), 500, 180);
    add(jobs, "btnok.png", roundButton(art, art.c("grass"), "ok"), 150, 150);
    add(jobs, "btncancel.png", roundButton(art, art.c("red"), "cancel"), 150, 150);
    // The pause sign stands in the highlight at the top, above the play and home buttons.
    add(jobs, "pause_background.png",
        svgDocument(640, 900, art.tile(10, 10, 620, 880, 110, art.c("sky")) + pauseSign(320, 177)), 640, 900);
    add(jobs, "pause_btnPlay.png", roundButton(art, art.c("grass"), "play"), 256, 256);
    add(jobs, "pause_btnBack.png", roundButton(art, art.c("orange"), "home"), 256, 256);
    add(jobs, "redo.png", roundButton(art, art.c("blue"), "redo"), 256, 256);
    add(jobs, "kidscontrol_panel.png", svgDocument(1000, 1000, art.tile(10, 10, 980, 980, 100, art.c("cream"))), 1000, 1000);
    add(jobs, "kidscontrol_sfondo_somma.png", svgDocument(700, 180, art.tile(6, 6, 688, 168, 60, "#ffffff")), 700, 180);
    add(jobs, "kidscontrol_btn_close.png", roundButton(art, art.c("red"), "cancel"), 256, 256);
    const char* digitColours[9] = {"red", "orange", "yellow", "grass", "leaf", "sky", "blue", "purple", "pink"};
    // Lower than the gate's row step (18 % of the panel), so the rows of keys stand apart.
    for (int n = 1; n <= 9; ++n)
        add(jobs, "kidscontrol_btn_" + std::to_string(n) + ".png",
            svgDocument(220, 150, art.tile(4, 4, 212, 142, 44, art.c(digitColours[n - 1])) + gateDigit(n)),
            220, 150);
    for (const auto& [name, colour] : {std::pair<const char*, const char*>{"switch_on", "grass"}, {"switch_off", "grey"}}) {
        const bool on = std::string(name) == "switch_on";
        add(jobs, std::string(name) + ".png",
            svgDocument(240, 120, art.tile(4, 4, 232, 112, 56, art.c(colour)) +
                                      "<circle cx=\"" + num(on ? 180 : 60) + "\" cy=\"60\" r=\"42\" fill=\"#fff\" stroke=\"" +
                                      kInk + "\" stroke-width=\"6\"/>"),
            240, 120);
    }
    std::string confetti;  // three pieces, 32 x 27 each, at x 0, 42.67 and 85.33
    const char* pieceColours[3] = {"red", "yellow", "sky"};
    for (int i = 0; i < 3; ++i)
        confetti += "<rect x=\"" + num(i * 42.67 + 2) + "\" y=\"2\" width=\"28\" height=\"23\" rx=\"6\" fill=\"" +
                    art.c(pieceColours[i]) + "\"/>";
    add(jobs, "coriandoli2.png", svgDocument(128, 27, confetti), 128, 27);
    std::string rays;
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * kPi * i / 16, w = kPi / 32;
        rays += "<path d=\"M512,512 L" + num(512 + std::cos(a - w) * 720) + "," + num(512 + std::sin(a - w) * 720) +
                " L" + num(512 + std::cos(a + w) * 720) + "," + num(512 + std::sin(a + w) * 720) + " Z\"/>";
    }
    add(jobs, "Win_raggi.png",
        // Light enough that the finished grid or page stays in sight under the turning rays.
        svgDocument(1024, 1024, "<defs><radialGradient id=\"g\"><stop offset=\"0\" stop-color=\"#fff6b0\" "
                                "stop-opacity=\"0.6\"/><stop offset=\"1\" stop-color=\"#fff6b0\" stop-opacity=\"0\"/>"
                                "</radialGradient></defs>"
                                "<g fill=\"url(#g)\">" + rays + "</g>"),
        1024, 1024);
}

void paintPanels(const Art& art, std::vector<PictureJob>& jobs) {
    add(jobs, "Sfondo_Paint_Game.jpg", paintBackground(art, 2160, 1350), 2160, 1350);
    for (const ScreenShape& shape : screenShapes()) {
        const double ratio = static_cast<double>(shape.width) / shape.height;
        // Wider shapes get a shorter panel: a ratio of 1.6 gives 1000 / 1.6 * 1.2 = 750, a ratio
        // of 2 gives 600. The shape with the suffix _18_9 bypasses the formula and takes 1000, so
        // renaming that suffix would change its panel.
        const int panelHeight = shape.suffix == "_18_9" ? 1000 : static_cast<int>(1000 / ratio * 1.2);
        // The tile starts 60 left of the picture, as much as its corner radius, so the left
        // corners are cut off and the panel sits flush against that side. Its right edge shows at
        // 240 of 250.
        add(jobs, "bckPaintButton" + shape.suffix + ".png",
            svgDocument(250, panelHeight, art.tile(-60, 6, 300, panelHeight - 12, 60, art.c("sand"))), 250, panelHeight);
        // Here the tile overshoots by 60 at the top, the bottom and the right, so the left edge at
        // x = 6 is the one that shows.
        add(jobs, "bckPalette" + shape.suffix + ".png",
            svgDocument(300, 1200, art.tile(6, -60, 354, 1320, 60, art.c("cream"))), 300, 1200);
    }
    add(jobs, "btnsave.png", roundButton(art, art.c("blue"), "save"), 256, 256);
    add(jobs, "btnerase.png", roundButton(art, art.c("red"), "erase"), 256, 256);
    add(jobs, "btnguidedFillon.png", roundButton(art, art.c("purple"), "guided"), 256, 256);
    add(jobs, "btnprint.png", roundButton(art, art.c("teal"), "print"), 256, 256);
    // Swatches are tinted by the app, so they are drawn in white and greys.
    const std::string blob = "M40,128 C40,60 100,30 150,44 C210,60 226,110 214,160 C200,214 130,230 84,206 C52,190 40,160 40,128 Z";
    add(jobs, "colore.png",
        svgDocument(256, 256, "<path d=\"" + blob + "\" fill=\"#fff\" stroke=\"#555\" stroke-width=\"10\"/>"), 256, 256);
    for (int k = 1; k <= 4; ++k) {
        // The four variants turn the same blob by 40, 80, 120 and 160 degrees about the picture's
        // centre. The small circle is outside the rotated group, so it stays at (96, 96) in all
        // four.
        const double turn = k * 40;
        add(jobs, "colore_selected_" + std::to_string(k) + ".png",
            svgDocument(256, 256, "<g transform=\"rotate(" + num(turn) + " 128 128)\"><path d=\"" + blob +
                                      "\" fill=\"#fff\" stroke=\"#333\" stroke-width=\"14\"/></g><circle cx=\"96\" cy=\"96\" "
                                      "r=\"18\" fill=\"#fff\" stroke=\"#333\" stroke-width=\"6\"/>"),
            256, 256);
    }
}

}  // namespace

// art is local to this call, and the groups turn its colours into SVG text before it goes. A new
// group needs just a call here that appends to jobs.
std::vector<PictureJob> interfaceJobs(const Palette& palette) {
    const Art art(palette);
    std::vector<PictureJob> jobs;
    curtainAndSplash(art, jobs);
    menu(art, jobs);
    panels(art, jobs);
    paintPanels(art, jobs);
    return jobs;
}

}  // namespace assetgen

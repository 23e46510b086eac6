/*
 * Checks text labels by rendering them on a headless canvas and measuring the pixels that differ
 * from the background. Most cases create a label, position it with place(), render it with draw()
 * and compare the ink rectangle with the label's content size or with a second label. Window
 * positions count up from the bottom, while pixel rows count down from the top. Two parameterised
 * suites reuse the fixture, one for alignment inside a box and one for scripts drawn with system
 * fonts.
 */
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/resources/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/text/SystemFont.h"
#include "tests/harness/HeadlessCanvas.h"

namespace {

using eng::Color4B;
using eng::Label;
using eng::Size;
using eng::Vec2;
using HAlign = eng::Label::HAlignment;
using VAlign = eng::Label::VAlignment;

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const Color4B kBlack(0, 0, 0, 255);

// The smallest window rectangle (top-left origin) holding every pixel that is not the background.
struct Ink {
    // The start values are inverted so that the first ink pixel replaces all four through min and
    // max. Without ink they stay as they are and width() gives -1 - 2^30 + 1, so check any()
    // before using the rectangle.
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
    int count = 0;
    // Holds the whole canvas, not just the ink rectangle: four bytes per pixel, row after row from
    // the top.
    std::vector<uint8_t> pixels;

    bool any() const { return count > 0; }
    // Both edges are inclusive, hence the + 1: ink from column 10 to column 14 is 5 wide.
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

class LabelTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    // Runs after a failed ASSERT too, so a case may return early without emptying the pool itself.
    void TearDown() override { eng::AutoreleasePool::shared().drain(); }

    // A label anchored at its bottom-left corner at window point (x, y) counted from the bottom-left.
    Label* place(Label* label, float x, float y) {
        // With the anchor in the corner, the position does not depend on the label's size, so
        // cases can write the expected edges as x and x + width.
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(x, y);
        return label;
    }

    // Renders the label over a plain background, reads the whole canvas back and grows the
    // rectangle pixel by pixel. Text in exactly the background's colour leaves no ink, so a case
    // must choose two colours that differ.
    Ink draw(Label* label, const Color4B& background = kBlack) {
        canvas.draw(label, background);
        Ink ink;
        ink.pixels.resize(kWidth * kHeight * 4);
        canvas.renderer().readPixels(nullptr, 0, 0, kWidth, kHeight, ink.pixels.data());
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* p = &ink.pixels[(y * kWidth + x) * 4];
                // The comparison is exact, so even a faint antialiased edge counts as ink. Alpha
                // takes no part in it.
                if (p[0] == background.r && p[1] == background.g && p[2] == background.b) continue;
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
        return ink;
    }

    // Reads from the stored copy, so it stays valid after later draws. The point must lie on the
    // canvas; (2, 1) is found at byte (1 * 400 + 2) * 4 = 1608.
    Color4B pixel(const Ink& ink, int x, int y) {
        const uint8_t* p = &ink.pixels[(y * kWidth + x) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    }

    testing_support::HeadlessCanvas canvas{kWidth, kHeight};
};

// Tries a bare file name and an absolute path, then a refused font change on a label that already
// works.
TEST_F(LabelTest, MissingFontGivesNull) {
    EXPECT_EQ(Label::createWithTTF("Hello", "NoSuchFont.ttf", 20), nullptr);
    EXPECT_EQ(Label::createWithTTF("Hello", "/usr/share/fonts/none/NoSuchFont.ttf", 20), nullptr);
    Label* label = Label::createWithTTF("Hello", kDejaVu, 20);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->setTTF("NoSuchFont.ttf", 20));
    EXPECT_GT(draw(place(label, 10, 10)).count, 0) << "a refused font leaves the label as it was";
}

TEST_F(LabelTest, FindsFontFilesThroughTheAssetRoots) {
    std::vector<std::string> previous = eng::FileUtils::getInstance()->getSearchPaths();
    eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
    Label* label = Label::createWithTTF("Memory", "LuckiestGuy.ttf", 40);
    // The search paths belong to a shared instance. They are put back before the first ASSERT,
    // which would otherwise return early and leave the asset folder as the only path for later
    // cases.
    eng::FileUtils::getInstance()->setSearchPaths(previous);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->getContentSize().width, 0);
}

// French puts a narrow no-break space before ? ! : ; the app's fonts lack it and would draw a missing-glyph
// box there.
TEST_F(LabelTest, NarrowNoBreakSpaceTheFontLacksIsDrawnAsANoBreakSpace) {
    std::vector<std::string> previous = eng::FileUtils::getInstance()->getSearchPaths();
    eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
    Label* narrow = Label::createWithTTF("Merci\u202f!", "Trebuchet MS.ttf", 40);
    Label* plain = Label::createWithTTF("Merci\u00a0!", "Trebuchet MS.ttf", 40);
    eng::FileUtils::getInstance()->setSearchPaths(previous);
    ASSERT_NE(narrow, nullptr);
    ASSERT_NE(plain, nullptr);
    // Equal widths show that both characters advance the line by the same amount; the ink counts
    // below show that no extra box is drawn.
    EXPECT_FLOAT_EQ(narrow->getContentSize().width, plain->getContentSize().width);
    const int narrowInk = draw(place(narrow, 10, 10)).count;
    EXPECT_EQ(narrowInk, draw(place(plain, 10, 10)).count);
}

TEST_F(LabelTest, SizesItselfToOneLineWithoutDimensions) {
    Label* label = Label::createWithTTF("Hello world", kDejaVu, 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLineCount(), 1u);
    Ink ink = draw(place(label, 10, 10));
    ASSERT_TRUE(ink.any());
    // The content width includes the blank margins beside the outer letters, so the ink may fall
    // short of it by a few pixels but must not exceed it.
    EXPECT_LE(ink.width(), label->getContentSize().width);
    EXPECT_GE(ink.width(), label->getContentSize().width - 4);
    EXPECT_LE(ink.height(), label->getContentSize().height);
}

TEST_F(LabelTest, NewlinesStartLinesAndLineSpacingSeparatesThem) {
    Label* label = Label::createWithTTF("one\ntwo\nthree", kDejaVu, 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLineCount(), 3u);
    float tight = label->getContentSize().height;
    label->setLineSpacing(10);
    // Three lines have two gaps, so a spacing of 10 adds 2 * 10 = 20.
    EXPECT_FLOAT_EQ(label->getContentSize().height, tight + 20);
    label->setLineSpacing(-4);
    // The new spacing replaces the old one: the height is measured from the unspaced text, 2 * -4
    // = -8, and not from the height with 20 added.
    EXPECT_FLOAT_EQ(label->getContentSize().height, tight - 8);
}

TEST_F(LabelTest, WrapsWordsToTheWidth) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    Label* single = Label::createWithTTF(text, kDejaVu, 20);
    // The width fixes where lines wrap, while a height of 0 leaves the label as tall as its lines
    // need.
    Label* wrapped = Label::createWithTTF(text, kDejaVu, 20, Size(120, 0));
    ASSERT_NE(single, nullptr);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_GT(single->getContentSize().width, 120);
    EXPECT_FLOAT_EQ(wrapped->getContentSize().width, 120);
    ASSERT_GT(wrapped->getLineCount(), 2u);
    // Without extra line spacing each wrapped line takes the full height of a single-line label,
    // so four lines would be four times as high.
    EXPECT_FLOAT_EQ(wrapped->getContentSize().height,
                    single->getContentSize().height * static_cast<float>(wrapped->getLineCount()));

    Ink ink = draw(place(wrapped, 50, 20));
    EXPECT_GE(ink.left, 50);
    EXPECT_LE(ink.right, 50 + 120);
    EXPECT_GT(ink.height(), single->getContentSize().height * 2);
}

TEST_F(LabelTest, OpeningSpacesMakeNoEmptyLineBeforeAWideWord) {
    Label* spaced = Label::createWithTTF("   abcdefghijklmnop", kDejaVu, 20, Size(60, 0));
    Label* plain = Label::createWithTTF("abcdefghijklmnop", kDejaVu, 20, Size(60, 0));
    ASSERT_NE(spaced, nullptr);
    ASSERT_NE(plain, nullptr);
    // If the opening spaces were given a line of their own, the spaced label would have one line
    // more than the plain one.
    EXPECT_EQ(spaced->getLineCount(), plain->getLineCount());
}

TEST_F(LabelTest, BreaksAWordWiderThanTheLine) {
    // There is no space to break at, so the word must be split between letters or its ink would
    // run past x = 160.
    Label* label = Label::createWithTTF("abcdefghijklmnopqrstuvwxyz", kDejaVu, 20, Size(60, 0));
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->getLineCount(), 4u);
    Ink ink = draw(place(label, 100, 20));
    EXPECT_GE(ink.left, 100);
    EXPECT_LE(ink.right, 160);
}

TEST_F(LabelTest, WrapsIdeographsWithoutSpaces) {
    Label* label = Label::createWithSystemFont("日本語のテキストは空白なしで折り返します", eng::SystemFont::kDefaultName,
                                               20, Size(100, 0));
    ASSERT_NE(label, nullptr);
    // Twenty full-width characters of about 20 pixels each need some 400 pixels, far more than
    // three lines of 100 could be short of. A wrapper that looked only for spaces would leave them
    // on one line.
    EXPECT_GE(label->getLineCount(), 3u);
    Ink ink = draw(place(label, 100, 20));
    EXPECT_LE(ink.right, 200);
}

struct AlignmentCase {
    const char* name;
    HAlign h;
    VAlign v;
    // Where the ink sits in the 300 x 200 box: 0 at the left (top), 1 at the right (bottom).
    float across;
    float down;
};

class LabelAlignmentTest : public LabelTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(LabelAlignmentTest, PlacesTextInTheBox) {
    const AlignmentCase& c = GetParam();
    // Placed 50 above the window's bottom, the box reaches up to 250, which is row 300 - 250 = 50
    // from the top.
    const Size box(300, 200);
    Label* label = Label::createWithTTF("Hi", kDejaVu, 30, box, c.h, c.v);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), box);
    // The box spans window x 50..350 and y 50..250 from the top.
    Ink ink = draw(place(label, 50, 50));
    ASSERT_TRUE(ink.any());
    // Slack is the room the ink leaves free, and across and down give the share of it that lies
    // before the ink. Ink 40 wide leaves 260, so centred text should start about 0.5 * 260 = 130
    // columns into the box.
    float slackX = box.width - static_cast<float>(ink.width());
    float slackY = box.height - static_cast<float>(ink.height());
    // The tolerances absorb the blank margins around the letters, which belong to the text's
    // layout but hold no ink. The vertical one is larger because a line reserves room above and
    // below its letters.
    EXPECT_NEAR(static_cast<float>(ink.left - 50), c.across * slackX, 10);
    EXPECT_NEAR(static_cast<float>(ink.top - 50), c.down * slackY, 12);
}

// The lambda turns each case's name into the test's suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    AllCorners, LabelAlignmentTest,
    ::testing::Values(AlignmentCase{"TopLeft", HAlign::kLeft, VAlign::kTop, 0, 0},
                      AlignmentCase{"TopCentre", HAlign::kCenter, VAlign::kTop, 0.5f, 0},
                      AlignmentCase{"TopRight", HAlign::kRight, VAlign::kTop, 1, 0},
                      AlignmentCase{"MiddleLeft", HAlign::kLeft, VAlign::kCenter, 0, 0.5f},
                      AlignmentCase{"Centre", HAlign::kCenter, VAlign::kCenter, 0.5f, 0.5f},
                      AlignmentCase{"BottomRight", HAlign::kRight, VAlign::kBottom, 1, 1},
                      AlignmentCase{"BottomLeft", HAlign::kLeft, VAlign::kBottom, 0, 1}),
    [](const ::testing::TestParamInfo<AlignmentCase>& entry) { return std::string(entry.param.name); });

TEST_F(LabelTest, CentresEachWrappedLine) {
    Label* label = Label::createWithTTF("a wide first line\nx", kDejaVu, 20, Size(300, 0), HAlign::kCenter);
    ASSERT_NE(label, nullptr);
    Ink ink = draw(place(label, 50, 50));
    // The short last line sits around the box's middle, x = 200.
    int lastRowTop = ink.bottom - 12;
    // Starts as an empty range, so the ASSERT below fails if the rows hold no ink.
    int left = kWidth;
    int right = -1;
    // Covers 13 rows, both ends included: enough for the low letter x, yet too few to reach the
    // letters of the line above, which would pull the middle towards their own extent.
    for (int y = lastRowTop; y <= ink.bottom; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (pixel(ink, x, y).r == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    ASSERT_GE(right, left);
    EXPECT_NEAR((left + right) / 2.0, 200, 3);
}

TEST_F(LabelTest, DrawsInTheTextColourTimesTheNodeColour) {
    Label* label = Label::createWithTTF("HHHH", kDejaVu, 40);
    ASSERT_NE(label, nullptr);
    label->setTextColor(Color4B(255, 0, 0, 255));
    Ink ink = draw(place(label, 10, 10));
    ASSERT_TRUE(ink.any());
    // Edge pixels are blended with the black background, so the pixel with the most red stands for
    // one the text covers fully.
    Color4B strongest;
    for (int y = ink.top; y <= ink.bottom; ++y) {
        for (int x = ink.left; x <= ink.right; ++x) {
            if (pixel(ink, x, y).r > strongest.r) strongest = pixel(ink, x, y);
        }
    }
    EXPECT_EQ(strongest.r, 255);
    EXPECT_EQ(strongest.g, 0);

    label->setColor(eng::Color3B(128, 255, 255));
    // The label keeps its anchor and position, so the first ink rectangle still tells where to
    // look. Red is multiplied: 255 * 128 / 255 = 128, and the limit of 129 leaves one step for
    // rounding.
    Ink tinted = draw(label);
    EXPECT_LE(pixel(tinted, (ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2).r, 129);
}

TEST_F(LabelTest, ShadowFallsBelowAndLeftOfTheText) {
    Label* plain = Label::createWithTTF("I", kDejaVu, 60);
    ASSERT_NE(plain, nullptr);
    Ink text = draw(place(plain, 100, 100), Color4B(255, 255, 255, 255));
    plain->setTextColor(Color4B(255, 255, 255, 255));
    plain->enableShadow(Color4B(0, 0, 0, 100), Size(-2, -2), 0);
    Ink shadowed = draw(plain, Color4B(255, 255, 255, 255));
    ASSERT_TRUE(shadowed.any());
    EXPECT_EQ(shadowed.left, text.left - 2);
    EXPECT_EQ(shadowed.bottom, text.bottom + 2);
    EXPECT_EQ(shadowed.right, text.right);
    EXPECT_EQ(shadowed.top, text.top);
    // Black at 100 of 255 over white, where the shadow is not under the text.
    Color4B shade = pixel(shadowed, text.left - 1, text.bottom + 1);
    // White keeps 155 of 255 parts under the shadow, 255 * (1 - 100 / 255) = 155, give or take
    // rounding.
    EXPECT_NEAR(shade.r, 255 - 100, 2);

    plain->enableShadow(Color4B(0, 0, 0, 255), Size(-2, -2), 3);
    Ink blurred = draw(plain, Color4B(255, 255, 255, 255));
    // The blur spreads the shadow by its radius: 2 of offset and 3 of blur make 5 columns.
    EXPECT_EQ(blurred.left, text.left - 5);
}

TEST_F(LabelTest, RendersAgainOnlyWhenTheTextOrLookChanges) {
    Label* label = Label::createWithTTF("Score 1", kDejaVu, 20);
    ASSERT_NE(label, nullptr);
    // Holding a reference keeps this texture alive, so a new one cannot be allocated at the same
    // address and the pointer comparisons below stay meaningful. The second texture is held for
    // the same reason.
    eng::RefPtr<eng::Texture2D> first = label->getTexture();
    ASSERT_TRUE(first);
    // Setting an equal string, moving the label or fading it leaves the rendered text as it was,
    // so the texture must be the same object.
    label->setString("Score 1");
    label->setPosition(30, 40);
    label->setOpacity(100);
    EXPECT_EQ(label->getTexture(), first.get());
    label->setString("Score 2");
    eng::RefPtr<eng::Texture2D> second = label->getTexture();
    EXPECT_NE(second.get(), first.get());
    label->setTextColor(Color4B(0, 255, 0, 255));
    EXPECT_NE(label->getTexture(), second.get());
}

TEST_F(LabelTest, EmptyTextDrawsNothing) {
    Label* label = Label::createWithTTF("", kDejaVu, 20);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(draw(place(label, 10, 10)).any());
    // An empty string gives a usable label without a texture, so code that asks for the texture
    // must expect null.
    EXPECT_EQ(label->getTexture(), nullptr);
}

// Glyph-less characters would all draw the same box; real glyphs of different characters differ.
struct ScriptCase {
    const char* name;
    const char* text;
    const char* otherText;  // as many characters, none of them shared
};

class LabelSystemFontTest : public LabelTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(LabelSystemFontTest, ShowsRealGlyphs) {
    const ScriptCase& c = GetParam();
    Label* label = Label::createWithSystemFont(c.text, eng::SystemFont::kDefaultName, 40);
    ASSERT_NE(label, nullptr);
    Ink ink = draw(place(label, 20, 20));
    ASSERT_TRUE(ink.any());
    // Even the shortest sample has two characters, so at size 40 ink wider than 40 shows that more
    // than a single glyph was drawn.
    EXPECT_GT(ink.width(), 40);

    label->setString(c.otherText);
    Ink other = draw(label);
    ASSERT_TRUE(other.any());
    // If the font lacked the glyphs, both strings would draw the same row of boxes, five for each
    // Japanese sample, and pixels and counts would match.
    EXPECT_NE(ink.pixels, other.pixels);
    EXPECT_NE(ink.count, other.count);
}

INSTANTIATE_TEST_SUITE_P(Scripts, LabelSystemFontTest,
                         ::testing::Values(ScriptCase{"Japanese", "こんにちは", "ありがとう"},
                                           ScriptCase{"Russian", "Привет", "Сказка"},
                                           ScriptCase{"Chinese", "你好", "谢谢"},
                                           ScriptCase{"Korean", "안녕하세요", "감사합니다"}),
                         [](const ::testing::TestParamInfo<ScriptCase>& entry) { return std::string(entry.param.name); });

}  // namespace

#include "engine/text/detail/TextLines.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/FontCache.h"

namespace {

using eng::detail::breakLines;
using eng::detail::lineWidth;
using eng::detail::TextLine;

const char* const kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TTF_Font* font(const char* path) { return eng::FontCache::getInstance()->getFont(path, 0, 24); }

std::vector<std::string> texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const TextLine& line : lines) out.push_back(line.text);
    return out;
}

// Wrapped to a width that holds `widest` and a little more, so the breaks are the ones the text allows.
std::vector<std::string> wrapAround(const char* path, const std::string& text, const std::string& widest) {
    return texts(breakLines(font(path), text, lineWidth(font(path), widest) + 4));
}

struct BreakCase {
    const char* name;
    const char* font;
    const char* text;
    const char* widest;  // the longest line the case expects
    std::vector<std::string> lines;
};

class TextLinesTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(TextLinesTest, BreaksWhereTheLanguageAllows) {
    const BreakCase& c = GetParam();
    ASSERT_NE(font(c.font), nullptr) << c.font;
    EXPECT_EQ(wrapAround(c.font, c.text, c.widest), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, TextLinesTest,
    ::testing::Values(
        // A Japanese phrase stays whole on its line; the line breaks after the colon.
        BreakCase{"JapanesePhraseAfterPunctuation", kCjkFont, "保護者の方へ：正しい答えをタップしてください",
                  "正しい答えをタップしてください", {"保護者の方へ：", "正しい答えをタップしてください"}},
        // A phrase too long for one line breaks where a kanji or katakana word follows its kana first.
        BreakCase{"JapaneseBeforeTheWordAfterTheKana", kCjkFont, "これまでの記録をすべて消去しますか？",
                  "これまでの記録をすべて", {"これまでの記録をすべて", "消去しますか？"}},
        BreakCase{"JapaneseBeforeTheKatakanaWord", kCjkFont, "正しい答えをタップしてください", "タップしてください",
                  {"正しい答えを", "タップしてください"}},
        // Without such a place, it breaks between letters, but a full stop never opens a line.
        BreakCase{"JapaneseFullStopStaysWithItsWord", kCjkFont, "タップしてください。", "タップ",
                  {"タップ", "してく", "ださ", "い。"}},
        BreakCase{"KoreanAtSpaces", kCjkFont, "정답을 눌러 주세요", "정답을 눌러", {"정답을 눌러", "주세요"}},
        BreakCase{"ChineseAfterTheComma", kCjkFont, "家长请注意，请点击正确的答案", "请点击正确的答案",
                  {"家长请注意，", "请点击正确的答案"}},
        BreakCase{"GermanAfterHyphens", kDejaVu, "Ihre E-Mail-Adresse", "Ihre E-Mail-", {"Ihre E-Mail-", "Adresse"}},
        BreakCase{"LatinWordsStayWhole", kDejaVu, "Tippen Sie auf die richtige Antwort", "Tippen Sie auf die",
                  {"Tippen Sie auf die", "richtige Antwort"}}),
    [](const ::testing::TestParamInfo<BreakCase>& entry) { return std::string(entry.param.name); });

TEST(TextLinesWidthTest, EveryLineFitsUnlessOneCharacterIsWider) {
    const std::string text = "ストアでひとことレビューをいただけると、子どもたちのための新しいゲーム作りの励みになります。";
    for (int width : {60, 130, 250}) {
        for (const TextLine& line : breakLines(font(kCjkFont), text, width)) {
            EXPECT_LE(line.width, width) << line.text;
            EXPECT_FALSE(line.text.empty());
        }
    }
}

}  // namespace

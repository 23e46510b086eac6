/*
 * Checks that a system font lookup by family and text finds a face able to show that text, in
 * regular and bold weight. Each sample runs through both parameterised cases; the found face is
 * opened through the font cache and asked about its glyphs.
 */
#include "engine/text/SystemFont.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/text/FontCache.h"
#include "engine/text/Utf8.h"

namespace {

using eng::SystemFont;

struct Sample {
    const char* name;
    const char* family;
    const char* text;
};

class SystemFontTest : public ::testing::TestWithParam<Sample> {};

TEST_P(SystemFontTest, FindsAFaceWithEveryGlyphOfTheText) {
    const Sample& sample = GetParam();
    std::optional<SystemFont::Face> face = SystemFont::faceFor(sample.family, sample.text);
    ASSERT_TRUE(face.has_value());
    // A font file can hold several faces, so the index must be passed along with the path.
    TTF_Font* font = eng::FontCache::getInstance()->getFont(face->path, face->index, 24);
    ASSERT_NE(font, nullptr) << face->path;
    // Asks for each code point, spaces included, so a face that covers only part of a mixed text
    // such as Latin and Japanese fails.
    for (char32_t cp : eng::utf8::decode(sample.text)) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << face->path << " lacks U+" << std::hex << cp;
    }
}

TEST_P(SystemFontTest, BoldAsksForABoldFaceOfTheScript) {
    const Sample& sample = GetParam();
    std::optional<SystemFont::Face> bold = SystemFont::faceFor(sample.family, sample.text, true);
    std::optional<SystemFont::Face> regular = SystemFont::faceFor(sample.family, sample.text, false);
    ASSERT_TRUE(bold.has_value());
    ASSERT_TRUE(regular.has_value());
    // Checking both weights also catches an isBold() that gives the same answer for every file.
    EXPECT_TRUE(SystemFont::isBold(bold->path)) << bold->path;
    EXPECT_FALSE(SystemFont::isBold(regular->path)) << regular->path;
}

// The last two rows ask for a family that need not exist and for an empty name; the lookup must
// still find a face from the text.
INSTANTIATE_TEST_SUITE_P(
    Scripts, SystemFontTest,
    ::testing::Values(Sample{"Latin", SystemFont::kDefaultName, "Settings"},
                      Sample{"Japanese", SystemFont::kDefaultName, "設定をひらく カタカナ"},
                      Sample{"Chinese", SystemFont::kDefaultName, "设置和信息"},
                      Sample{"Korean", SystemFont::kDefaultName, "설정 정보"},
                      Sample{"Russian", SystemFont::kDefaultName, "Настройки и сведения"},
                      Sample{"MixedLatinAndJapanese", SystemFont::kDefaultName, "OK ボタン"},
                      Sample{"UnknownFamily", "Chung", "こんにちは"},
                      Sample{"EmptyName", "", "Привет"}),
    [](const ::testing::TestParamInfo<Sample>& entry) { return std::string(entry.param.name); });

// An unreadable file must give a plain false.
TEST(SystemFontWeightTest, AFileThatCannotBeReadIsNotBold) {
    EXPECT_FALSE(SystemFont::isBold("/usr/share/fonts/none/NoSuchFont.ttf"));
}

}  // namespace

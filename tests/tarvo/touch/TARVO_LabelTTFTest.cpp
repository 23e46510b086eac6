// The app's label conventions: offsets and size corrections per font, the system font for the
// languages the fonts lack, ASCII-only case changes.
#include "TARVO/touch/TARVO_LabelTTF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/resources/FileUtils.h"
#include "engine/text/SystemFont.h"

namespace {

using HAlign = eng::Label::HAlignment;
using VAlign = eng::Label::VAlignment;

// The language code and the search paths are shared by the whole process, so each test starts from
// the built assets and English, and the earlier paths are put back afterwards. A test may
// therefore change the language without restoring it.
class TARVO_LabelTTFTest : public ::testing::Test {
protected:
    void SetUp() override {
        _previousPaths = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        eng::DeviceLanguage::setCode("en");
    }
    void TearDown() override {
        eng::DeviceLanguage::setCode("");
        eng::FileUtils::getInstance()->setSearchPaths(_previousPaths);
        // No test frees the labels it gets from create(); they are left to the pool, which is
        // emptied here so that none carry over into the next test.
        eng::AutoreleasePool::shared().drain();
    }

private:
    std::vector<std::string> _previousPaths;
};

// The offset is a fraction of the final size, not of the asked one: for Montserrat the asked 50
// becomes 48, and 0.05 of that is 2.4 rather than 2.5. LuckiestGuy has a negative fraction, -4 /
// 40 = -0.1.
struct OffsetCase {
    _csFont font;
    float askedSize;
    float expectedSize;
    float expectedOffset;
};

TEST_F(TARVO_LabelTTFTest, VerticalOffsetAndSizeFollowTheFont) {
    const OffsetCase cases[] = {
        {kFontLuckiestGuy, 40, 40, -4},
        {kFontTrebuchetBold, 40, 40, 2},
        {kFontMontserratBold, 50, 48, 2.4f},
        {kFontChunq, 50, 50, 2.5f},
        {kFontOrvanic, 70, 70, 3.5f},
    };
    for (const OffsetCase& c : cases) {
        // Names the font in a failure message, since the checks below are the same for each row.
        SCOPED_TRACE(c.font.fontName);
        TARVO_LabelTTF* label = TARVO_LabelTTF::create("Hello", c.font, c.askedSize, false);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->isSystemFont());
        EXPECT_FLOAT_EQ(label->getFontSize(), c.expectedSize);
        EXPECT_FLOAT_EQ(label->getVerticalOffset(), c.expectedOffset);
    }
}

TEST_F(TARVO_LabelTTFTest, ShortFormsAreCentredTopAlignedAndIgnoreTheVerticalAlignment) {
    TARVO_LabelTTF* plain = TARVO_LabelTTF::create("Hello", kFontTrebuchetBold, 30, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getHorizontalAlignment(), HAlign::kCenter);
    EXPECT_EQ(plain->getVerticalAlignment(), VAlign::kTop);
    EXPECT_EQ(plain->getDimensions(), eng::Size());

    // The vertical kCenter is passed on purpose: the label accepts it and stays at the top, while
    // the horizontal alignment and the box do take effect.
    TARVO_LabelTTF* score = TARVO_LabelTTF::create("0", kFontChunq, 50, false, eng::Size(200, 100),
                                                   HAlign::kLeft, VAlign::kCenter);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getHorizontalAlignment(), HAlign::kLeft);
    EXPECT_EQ(score->getVerticalAlignment(), VAlign::kTop);
    EXPECT_EQ(score->getDimensions(), eng::Size(200, 100));
}

TEST_F(TARVO_LabelTTFTest, ShadowIsTheStandardOne) {
    TARVO_LabelTTF* shadowed = TARVO_LabelTTF::create("Hi", kFontTrebuchetBold, 30, true);
    TARVO_LabelTTF* plain = TARVO_LabelTTF::create("Hi", kFontTrebuchetBold, 30, false);
    ASSERT_NE(shadowed, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(shadowed->isShadowEnabled());
    EXPECT_FALSE(plain->isShadowEnabled());
}

TEST_F(TARVO_LabelTTFTest, MissingFontGivesNull) {
    // Both file names are absent, so neither entry can supply a face. The result is null instead
    // of a label in a substitute font, and callers have to check for it.
    const _csFont missing{"NoSuchFont.ttf", 0.05f, "NoSuchFont.ttf", 0.05f};
    EXPECT_EQ(TARVO_LabelTTF::create("Hello", missing, 30, false), nullptr);
    EXPECT_EQ(TARVO_LabelTTF::create("Hello", missing, 30, true, eng::Size(100, 0), HAlign::kLeft), nullptr);
}

TEST_F(TARVO_LabelTTFTest, SystemFontLanguagesUseTheDeviceFontWithoutOffset) {
    // Whether a face exists for this text depends on the machine, so the test is skipped there
    // instead of failing.
    if (!eng::SystemFont::faceFor(eng::SystemFont::kDefaultName, "テスト")) GTEST_SKIP() << "no system font";
    for (const char* code : {"zh", "ru", "ko", "ja"}) {
        SCOPED_TRACE(code);
        eng::DeviceLanguage::setCode(code);
        TARVO_LabelTTF* label = TARVO_LabelTTF::create("テスト abc", kFontLuckiestGuy, 40, true);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isSystemFont());
        EXPECT_EQ(label->getSystemFontName(), eng::SystemFont::kDefaultName);
        EXPECT_FLOAT_EQ(label->getFontSize(), 40);
        EXPECT_FLOAT_EQ(label->getVerticalOffset(), 0);
        EXPECT_TRUE(label->isShadowEnabled());
        // Even the ASCII "abc" stays as it is on these labels, unlike on labels with a font file,
        // where toUpper changes ASCII letters.
        label->toUpper();
        EXPECT_EQ(label->getString(), "テスト abc");
        // The two helper functions answer for the current language, and here they give the font's
        // Trebuchet entry with 0.05. The label itself uses the device font and no offset.
        EXPECT_STREQ(customFont(kFontLuckiestGuyTitle), "Trebuchet MS Bold.ttf");
        EXPECT_FLOAT_EQ(customVOffset(kFontLuckiestGuyTitle), 0.05f);
    }
}

TEST_F(TARVO_LabelTTFTest, TheDeviceFontIsBoldWhereTheDesignFaceIsBold) {
    if (!eng::SystemFont::faceFor(eng::SystemFont::kDefaultName, "評価する", true)) GTEST_SKIP() << "no system font";
    eng::DeviceLanguage::setCode("ja");
    // The device font has no design face of its own to show weight, so boldness must be carried
    // over from the asked font; kFontTrebuchet below is the regular counter-case.
    for (const _csFont& bold : {kFontTrebuchetBold, kFontLuckiestGuy, kFontMontserratBold, kFontChunq, kFontOrvanic}) {
        SCOPED_TRACE(bold.fontName);
        TARVO_LabelTTF* label = TARVO_LabelTTF::create("評価する", bold, 40, false);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isSystemFontBold());
    }
    TARVO_LabelTTF* regular = TARVO_LabelTTF::create("評価する", kFontTrebuchet, 40, false);
    ASSERT_NE(regular, nullptr);
    EXPECT_FALSE(regular->isSystemFontBold());
}

TEST_F(TARVO_LabelTTFTest, OtherLanguagesKeepTheFontFile) {
    // Arabic is in this list because it keeps the font file unless the caller asks for the system
    // font, as the next test does.
    for (const char* code : {"en", "it", "de", "ar"}) {
        SCOPED_TRACE(code);
        eng::DeviceLanguage::setCode(code);
        TARVO_LabelTTF* label = TARVO_LabelTTF::create("Ciao", kFontLuckiestGuyTitle, 40, false);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->isSystemFont());
        EXPECT_STREQ(customFont(kFontLuckiestGuyTitle), "LuckiestGuy.ttf");
        EXPECT_FLOAT_EQ(customVOffset(kFontLuckiestGuyTitle), -0.1f);
    }
}

TEST_F(TARVO_LabelTTFTest, ArabicTakesTheSystemFontOnlyWhenAsked) {
    if (!eng::SystemFont::faceFor(eng::SystemFont::kDefaultName, "مرحبا")) GTEST_SKIP() << "no system font";
    eng::DeviceLanguage::setCode("ar");
    // The final true is the request for the system font; the arguments before it are spelled out
    // only to reach it.
    TARVO_LabelTTF* asked = TARVO_LabelTTF::create("مرحبا", kFontTrebuchetBold, 30, false, eng::Size(),
                                                   HAlign::kCenter, VAlign::kTop, true);
    ASSERT_NE(asked, nullptr);
    EXPECT_TRUE(asked->isSystemFont());
    EXPECT_FLOAT_EQ(asked->getVerticalOffset(), 0);
}

TEST_F(TARVO_LabelTTFTest, CaseChangesTouchOnlyAsciiLetters) {
    TARVO_LabelTTF* label = TARVO_LabelTTF::create("perché città Ève 42!", kFontTrebuchetBold, 30, false);
    ASSERT_NE(label, nullptr);
    label->toUpper();
    // In UTF-8 the accented letters consist of bytes outside ASCII, so they pass through
    // unchanged. Lowering gives back the first text because all its ASCII letters were lower case;
    // the capital È stays a capital throughout.
    EXPECT_EQ(label->getString(), "PERCHé CITTà ÈVE 42!");
    label->toLower();
    EXPECT_EQ(label->getString(), "perché città Ève 42!");
}

}  // namespace

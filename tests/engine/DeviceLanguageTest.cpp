/*
 * Checks how language codes map to the engine's languages, and which source decides the current
 * one: a code given to setCode comes before the LANG environment variable, and English is the
 * answer when LANG is unset and no code is in force.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/DeviceLanguage.h"

namespace {

using eng::DeviceLanguage;
using eng::Language;

struct CodeCase {
    const char* code;
    Language language;
};

class DeviceLanguageFromCode : public testing::TestWithParam<CodeCase> {};

// The code is printed on failure because the rows carry no names.
TEST_P(DeviceLanguageFromCode, MapsToTheEngineLanguage) {
    EXPECT_EQ(DeviceLanguage::fromCode(GetParam().code), GetParam().language) << GetParam().code;
}

// Region, script, encoding and @ suffixes make no difference, and neither does letter case:
// "DE_at" is German. The language part has to match as a whole, so "german" and "d" fall back to
// English, as does the unlisted "sv_SE".
INSTANTIATE_TEST_SUITE_P(
    Codes, DeviceLanguageFromCode,
    testing::Values(CodeCase{"en", Language::English}, CodeCase{"zh_CN", Language::Chinese},
                    CodeCase{"zh-Hant-TW", Language::Chinese}, CodeCase{"fr_FR.UTF-8", Language::French},
                    CodeCase{"it", Language::Italian}, CodeCase{"de", Language::German},
                    CodeCase{"DE_at", Language::German}, CodeCase{"es_MX", Language::Spanish},
                    CodeCase{"nl_BE@euro", Language::Dutch}, CodeCase{"ru_RU.KOI8-R", Language::Russian},
                    CodeCase{"ko_KR", Language::Korean}, CodeCase{"ja_JP.UTF-8", Language::Japanese},
                    CodeCase{"hu", Language::Hungarian}, CodeCase{"pt_BR.UTF-8", Language::Portuguese},
                    CodeCase{"ar_EG", Language::Arabic}, CodeCase{"C", Language::English},
                    CodeCase{"POSIX", Language::English}, CodeCase{"", Language::English},
                    CodeCase{"sv_SE", Language::English}, CodeCase{"german", Language::English},
                    CodeCase{"d", Language::English}));

TEST(DeviceLanguage, OptionWinsOverLangAndCanBeCleared) {
    const char* saved = std::getenv("LANG");
    // Copied at once, because the setenv below may invalidate the pointer getenv returned.
    std::string savedLang = saved ? saved : "";
    setenv("LANG", "it_IT.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::current(), Language::Italian);

    DeviceLanguage::setCode("ja");
    EXPECT_EQ(DeviceLanguage::current(), Language::Japanese);

    // Takes the override away again; otherwise both checks below would still see Japanese.
    DeviceLanguage::setCode("");
    EXPECT_EQ(DeviceLanguage::current(), Language::Italian);

    unsetenv("LANG");
    EXPECT_EQ(DeviceLanguage::current(), Language::English);
    // If LANG was not set at the start, the unsetenv above has already put things back.
    if (saved) setenv("LANG", savedLang.c_str(), 1);
}

}  // namespace

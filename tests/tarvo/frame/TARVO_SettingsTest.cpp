/*
 * Checks how settings are read from an XML text and a lookup function for environment variables. A
 * test builds a settings object from the two and reads values by name: a variable wins over the
 * document, and an unknown name or a broken document reads as an empty string. The last test
 * applies the same reading to the settings file in the source tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "TARVO/frame/TARVO_Settings.h"
#include "tests/harness/TestPaths.h"

namespace {

// Finds no variable, so results depend on the document alone and not on the machine that runs the
// test.
const char* noEnvironment(const char*) { return nullptr; }

const char kDocument[] = R"(<?xml version="1.0"?>
<settings>
    <mailchimp_list_id>a1b2c3d4e5</mailchimp_list_id>
    <mailchimp_api_key></mailchimp_api_key>
    <mailchimp_server>https://{0}.api.example</mailchimp_server>
</settings>)";

TEST(TARVO_SettingsTest, ValuesComeFromTheDocument) {
    const TARVO_Settings settings(kDocument, noEnvironment);
    EXPECT_EQ(settings.getString("mailchimp_list_id"), "a1b2c3d4e5");
    EXPECT_EQ(settings.getString("mailchimp_server"), "https://{0}.api.example");
    EXPECT_EQ(settings.getString("mailchimp_api_key"), "");
    EXPECT_EQ(settings.getString("unknown"), "");
}

TEST(TARVO_SettingsTest, EnvironmentOverridesByUpperCaseName) {
    // Static, so the lambda can use the map without capturing it. The names looked up are
    // PEBBLETON_ plus the setting's name in upper case.
    static std::map<std::string, std::string> environment;
    environment = {{"PEBBLETON_MAILCHIMP_API_KEY", "key-us3"}, {"PEBBLETON_MAILCHIMP_LIST_ID", ""}};
    const TARVO_Settings settings(kDocument, [](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(settings.getString("mailchimp_api_key"), "key-us3");
    EXPECT_EQ(settings.getString("mailchimp_list_id"), "") << "a variable set empty still overrides";
    EXPECT_EQ(settings.getString("mailchimp_server"), "https://{0}.api.example");
}

TEST(TARVO_SettingsTest, BrokenDocumentLeavesEverySettingEmpty) {
    // Capturing starts before the object is built, because the constructor already parses and
    // reports.
    testing::internal::CaptureStderr();
    const TARVO_Settings settings("<settings><mailchimp_list_id>x</settings>", noEnvironment);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("settings.xml"), std::string::npos);
    EXPECT_EQ(settings.getString("mailchimp_list_id"), "");
}

TEST(TARVO_SettingsTest, CommittedSettingsKeepSecretsEmptyAndNameTheirServer) {
    // A file that cannot be opened leaves the text empty, and the server check below then fails.
    std::ifstream file(testing_support::sourcePath("assets/settings.xml"));
    std::stringstream text;
    text << file.rdbuf();
    const TARVO_Settings settings(text.str(), noEnvironment);
    EXPECT_EQ(settings.getString("mailchimp_api_key"), "");
    EXPECT_EQ(settings.getString("mailchimp_server"), "https://{0}.api.mailchimp.com");
    EXPECT_NE(settings.getString("bundle_identifier"), "");
}

}  // namespace

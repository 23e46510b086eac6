/*
 * Checks the lookup of texts by key, from strings files in the assets and from the tables of an
 * online spreadsheet. Single lines are parsed in a parameterized suite; the other tests write
 * small assets into a scratch folder, choose a device language and look texts up. Language, search
 * paths, store and loaded texts are process-wide, so the fixture sets them before each test and
 * resets them afterwards. A loaded strings table outlives a change of language and has to be
 * cleared before new text can appear.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/DeviceLanguage.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/localisation/TARVO_OdsReader.h"
#include "tests/harness/TestPaths.h"
#include "tests/tarvo/RecordingBridge.h"
#include "tests/tarvo/TestScratch.h"

namespace {

using testing_support::RecordingBridge;

struct LineCase {
    const char* name;
    std::string fileText;
    std::string key;
    std::optional<std::string> text;  // absent: the key is not in the table
};

void PrintTo(const LineCase& entry, std::ostream* out) { *out << entry.name; }

class StringsLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(StringsLineTest, YieldsKeyAndText) {
    const LineCase& line = GetParam();
    std::map<std::string, std::string> table;
    parseLocalizedStrings(line.fileText, table);
    const auto found = table.find(line.key);
    if (!line.text) {
        // The message is evaluated only when the check fails, and then the iterator points at an
        // entry, so the end iterator is never dereferenced.
        EXPECT_EQ(found, table.end()) << "text: " << found->second;
        return;
    }
    ASSERT_NE(found, table.end());
    EXPECT_EQ(found->second, *line.text);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StringsLineTest,
    ::testing::Values(
        LineCase{"UsualForm", "\"title\" = \"Hello kids\";", "title", "Hello kids"},
        LineCase{"NoSpacesAroundEquals", "\"title\"=\"Hello\";", "title", "Hello"},
        LineCase{"OneLetterKeyIsDropped", "a=text", "", "text"},
        LineCase{"OneLetterKeyIsNotKept", "a=text", "a", std::nullopt},
        LineCase{"DoubleSlashInTextIgnoresTheLine", "\"site\" = \"https://example.org\";", "site", std::nullopt},
        LineCase{"CommentOpenerIgnoresTheLine", "\"x\" = \"a /* b\";", "x", std::nullopt},
        LineCase{"CommentCloserIgnoresTheLine", "\"x\" = \"a */ b\";", "x", std::nullopt},
        LineCase{"LineWithoutEqualsIsIgnored", "\"x\" \"y\";", "x", std::nullopt},
        LineCase{"BackslashNBecomesLineBreak", "\"two\" = \"one\\ntwo\\n\";", "two", "one\ntwo\n"},
        LineCase{"BackslashBeforeQuoteStays", "\"q\" = \"say \\\"hi\\\"\";", "q", "say \\\"hi\\"},
        LineCase{"FirstDefinitionWins", "\"k\" = \"first\";\n\"k\" = \"second\";", "k", "first"},
        LineCase{"CarriageReturnStays", "\"k\" = \"value\";\r\n", "k", "value\";\r"},
        LineCase{"TabsAreTrimmed", "\t\"k\"\t= \t\"value\";\t", "k", "value"},
        LineCase{"EqualsFirstMakesTheLineTheKey", "= \"x\"", "= \"x", "x"},
        LineCase{"EmptyLinesBetween", "\n\n\"k\" = \"v\";\n\n", "k", "v"},
        LineCase{"TextAfterNulIsNotRead", std::string("\"a\" = \"1\";\n\0\"b\" = \"2\";", 22), "b",
                 std::nullopt},
        LineCase{"LastLineWithoutNewline", "\"a\" = \"1\";\n\"b\" = \"2\";", "b", "2"}),
    [](const ::testing::TestParamInfo<LineCase>& entry) { return std::string(entry.param.name); });

class LocalizedStringTest : public ::testing::Test {
protected:
    // The store path points into the scratch folder so that a saved audio language does not reach
    // another test. Clearing comes last, so the first lookup reads the files just written.
    void SetUp() override {
        _assets = testing_support::testScratchDir("assets");
        eng::FileUtils::getInstance()->setSearchPaths({_assets});
        eng::KeyValueStore::setSharedFilePath(testing_support::testScratchDir("store") + "/store.xml");
        writeAsset("Localized_en", "\"hello\" = \"Hello\";\n\"only_en\" = \"English\";\n");
        writeAsset("Localized_it", "\"hello\" = \"Ciao\";\n");
        clearLocalizedString();
    }
    void TearDown() override {
        eng::DeviceLanguage::setCode("");
        clearLocalizedString();
        eng::FileUtils::getInstance()->setSearchPaths({});
        eng::KeyValueStore::setSharedFilePath("");
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before the next lookup opens it.
    void writeAsset(const std::string& name, const std::string& text) {
        std::ofstream(_assets + "/" + name, std::ios::binary) << text;
    }
    // Setting the code alone would leave an already loaded table in use; clearing it makes the
    // next lookup load the file for this language.
    void onDevice(const char* code) {
        eng::DeviceLanguage::setCode(code);
        clearLocalizedString();
    }

    std::string _assets;
    RecordingBridge _bridge;
};

TEST_F(LocalizedStringTest, TextComesFromTheDeviceLanguageFile) {
    onDevice("it");
    EXPECT_STREQ(TARVO_LocalizedString("hello", ""), "Ciao");
    EXPECT_STREQ(currentLanguage(), "it");
    const char* missing = "only_en";
    // Both sides are plain pointers, so this compares addresses and not characters: the key passed
    // in must come back, not a copy.
    EXPECT_EQ(TARVO_LocalizedString(missing, "a reminder"), missing) << "the caller's own key comes back";
}

TEST_F(LocalizedStringTest, DeviceLanguagesMapToTheirCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN", "zh"}, {"fr", "fr"}, {"it", "it"}, {"de", "de"}, {"es", "es"}, {"ru", "ru"}, {"ko", "ko"},
        {"ja", "ja"}, {"pt_BR", "pt"}, {"nl", "en"}, {"hu", "en"}, {"ar", "en"}, {"en", "en"}, {"sv", "en"},
    };
    for (const auto& [device, code] : cases) {
        onDevice(device);
        EXPECT_STREQ(currentLanguage(), code) << device;
    }
}

TEST_F(LocalizedStringTest, LanguagesWithoutTheirOwnTextsUseEnglish) {
    // German differs from the other three: its code stays de and the missing Localized_de file
    // leads to English, while nl, hu and ar are already mapped to en.
    for (const char* code : {"nl", "hu", "ar", "de"}) {
        onDevice(code);
        EXPECT_STREQ(TARVO_LocalizedString("hello", ""), "Hello") << code;
    }
    onDevice("nl");
    TARVO_LocalizedString("hello", "");
    EXPECT_STREQ(currentLanguage(), "en");
}

TEST_F(LocalizedStringTest, TableStaysUntilCleared) {
    onDevice("it");
    EXPECT_STREQ(TARVO_LocalizedString("hello", ""), "Ciao");
    eng::DeviceLanguage::setCode("en");
    EXPECT_STREQ(TARVO_LocalizedString("hello", ""), "Ciao");
    clearLocalizedString();
    EXPECT_STREQ(TARVO_LocalizedString("hello", ""), "Hello");
}

TEST_F(LocalizedStringTest, MissingFileGivesKeysAndReportsEveryLookup) {
    eng::FileUtils::getInstance()->setSearchPaths({testing_support::testScratchDir("none")});
    onDevice("fr");
    EXPECT_STREQ(TARVO_LocalizedString("hello", ""), "hello");
    EXPECT_STREQ(TARVO_LocalizedString("hello", ""), "hello");
    // The path part is blank because the file was not found, and the file named is the English
    // fallback although the language is still fr. No table is kept after a failure, so two lookups
    // give two events.
    const RecordingBridge::Event expected{"Error", "TARVO_LocalizedString",
                                          "Buffer NULL fileName: Localized_en fullPath:  currentLanguage: fr", 0};
    EXPECT_EQ(_bridge.events(), (std::vector<RecordingBridge::Event>{expected, expected}));
}

TEST_F(LocalizedStringTest, EmptyFileCountsAsMissingAndIsReportedWithItsFullPath) {
    writeAsset("Localized_it", "");
    onDevice("it");
    EXPECT_STREQ(TARVO_LocalizedString("hello", ""), "Hello") << "an asset without data does not exist";
    EXPECT_TRUE(_bridge.events().empty());

    writeAsset("Localized_en", "");
    onDevice("it");
    EXPECT_STREQ(TARVO_LocalizedString("hello", ""), "hello");
    const RecordingBridge::Event expected{
        "Error", "TARVO_LocalizedString",
        "Buffer NULL fileName: Localized_en fullPath: " + _assets + "/Localized_en currentLanguage: it", 0};
    EXPECT_EQ(_bridge.events(), std::vector<RecordingBridge::Event>{expected});
}

TEST_F(LocalizedStringTest, FileWithoutValidLineIsReadAgainWithoutReport) {
    writeAsset("Localized_en", "// nothing yet\n");
    onDevice("en");
    EXPECT_STREQ(TARVO_LocalizedString("hello", ""), "hello");
    // No clear is needed here: a table that came out empty counts as not loaded, so the next
    // lookup reads the file again.
    writeAsset("Localized_en", "\"hello\" = \"Hello again\";\n");
    EXPECT_STREQ(TARVO_LocalizedString("hello", ""), "Hello again");
    EXPECT_TRUE(_bridge.events().empty());
}

TEST_F(LocalizedStringTest, LocalizedNameFallsBackToEnglish) {
    onDevice("de");
    // The German name is used once such a file exists; the English name is returned without that
    // check, as no textsx1_en.png was written.
    EXPECT_EQ(addLocalizedSuffix("textsx1", "png"), "textsx1_en.png");
    writeAsset("textsx1_de.png", "picture");
    EXPECT_EQ(addLocalizedSuffix("textsx1", "png"), "textsx1_de.png");
    EXPECT_EQ(addLocalizedSuffix("Localized", ""), "Localized_en") << "no dot without an extension";
}

TEST_F(LocalizedStringTest, AudioLanguageIsStoredUnderItsKeyWithTheSpace) {
    onDevice("it");
    EXPECT_EQ(currentAudioLanguage(), "it");
    writeAsset("voce_fr.mp3", "sound");
    setCurrentAudioLanguage("fr");
    // A second store opened on the same path reads what is on disk, so a value held just in the
    // shared store's memory would not pass.
    EXPECT_EQ(eng::KeyValueStore(eng::KeyValueStore::shared().getFilePath()).getStringForKey("AUDIO_LANGUAGE "),
              "fr")
        << "flushed to the file";
    EXPECT_EQ(addLocalizedAudioSuffix("voce", "mp3"), "voce_fr.mp3");
    EXPECT_EQ(addLocalizedAudioSuffix("altro", "mp3"), "altro_en.mp3");
    EXPECT_EQ(addLocalizedSuffix("voce", "mp3"), "voce_en.mp3") << "pictures keep the device language";
}

class LocalizedStringOnlineTest : public LocalizedStringTest {
protected:
    // The base fixture sets up files and paths before the online tables load. Those tables survive
    // clearLocalizedString(), so onDevice() can change the language without loading them again.
    void SetUp() override {
        LocalizedStringTest::SetUp();
        createLocalizedStringOnline(&_online, {"App Descriptions", "FAQ Descriptions"});
    }

    TARVO_OdsReader _online{testing_support::sourcePath("tests/data/ods/Localized_String_Online.ods"), true};
};

TEST_F(LocalizedStringOnlineTest, TextsComeFromTheColumnOfTheLanguage) {
    struct Expected {
        const char* device;
        const char* key;
        const char* text;
    };
    const Expected cases[] = {
        {"en", "app_title", "Savannah"},            // the later "Duplicate" row does not win
        {"it", "app_title", "Savana"},              // header "IT"
        {"pt_BR", "app_title", "Savana BR"},        // header "PT-BR"
        {"pt", "faq_one", "Pergunta"},              // header "pt-Br" of the second table
        {"it", "faq_one", "Domanda\ndue righe"},
        // The empty cells before "Zweite Zeile" were saved as one repeated cell: it counts as column 4
        // ("PT-BR"), where the key already has its text.
        {"de", "app_title", "app_title"},
        {"zh", "app_title", "app_title"},           // "zh-Hant" columns are never stored
        {"zh", "faq_one", "faq_one"},
        {"it", "hello", "Ciao"},                    // not online: the strings file
        {"it", "only_english", "only_english"},
        {"en", "only_english", "English only"},
    };
    // A key without an online text in the current language goes on to the strings file and at last
    // comes back itself. It is not answered with the online English text, as the Italian
    // only_english row shows.
    for (const Expected& expected : cases) {
        onDevice(expected.device);
        EXPECT_STREQ(TARVO_LocalizedStringOnline(expected.key, ""), expected.text)
            << expected.device << " " << expected.key;
    }
}

// Hola stands in column 3, under es, in a row with no key, and is stored for greeting, the key of
// the row above.
TEST_F(LocalizedStringOnlineTest, RowWithoutKeyKeepsThePreviousKey) {
    const std::string content = R"(<office:document-content><office:body><office:spreadsheet>
        <table:table table:name="T">
          <table:table-row><table:table-cell/><table:table-cell><text:p>fr</text:p></table:table-cell>
            <table:table-cell><text:p>es</text:p></table:table-cell></table:table-row>
          <table:table-row><table:table-cell><text:p>greeting</text:p></table:table-cell>
            <table:table-cell><text:p>Bonjour</text:p></table:table-cell></table:table-row>
          <table:table-row><table:table-cell/><table:table-cell/>
            <table:table-cell><text:p>Hola</text:p></table:table-cell></table:table-row>
        </table:table></office:spreadsheet></office:body></office:document-content>)";
    TARVO_OdsReader reader(reinterpret_cast<const uint8_t*>(content.data()), content.size());
    createLocalizedStringOnline(&reader, {"t"});
    onDevice("es");
    EXPECT_STREQ(TARVO_LocalizedStringOnline("greeting", ""), "Hola");
    onDevice("it");
    EXPECT_STREQ(TARVO_LocalizedStringOnline("app_title", ""), "app_title") << "the old tables are gone";
}

// Data exists in the sample, but one missing name is enough to leave the loaded texts as they are.
// A reader without tables does the same even when no names are asked for.
TEST_F(LocalizedStringOnlineTest, MissingTableOrEmptyReaderChangesNothing) {
    TARVO_OdsReader sample(testing_support::sourcePath("tests/data/ods/sample.ods"), true);
    createLocalizedStringOnline(&sample, {"Data", "FAQ Descriptions"});
    TARVO_OdsReader empty(nullptr, 0);
    createLocalizedStringOnline(&empty, {});
    onDevice("it");
    EXPECT_STREQ(TARVO_LocalizedStringOnline("app_title", ""), "Savana");
}

}  // namespace

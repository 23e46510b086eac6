// Hostile documents and online-strings spreadsheets from the loopback server, and ones an older run saved:
// none is taken, none is saved, and none costs a later launch.
#include <zip.h>

#include <filesystem>
#include <functional>
#include <string>

#include "TARVO/engagement/detail/AdvDocuments.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/localisation/TARVO_OdsReader.h"
#include "tests/harness/TestPaths.h"
#include "tests/tarvo/engagement/AdvManagerFixture.h"

namespace {

using adv_test::AdvManagerTest;
using adv_test::fileExists;
using adv_test::fileText;

// The saved sheet is looked for under this name in _data, and a sheet that was set aside under the
// same name plus ".bad".
constexpr char kSheetFile[] = "Localized_String_Online.ods";

std::string goodSheet() {
    return fileText(testing_support::sourcePath("tests/data/ods/Localized_String_Online.ods"));
}

// Content XML of both tables the app reads; the first holds rows, the second nothing.
std::string contentWithRows(const std::string& rows) {
    // Rows go in unescaped, so callers pass finished markup. The second table is written even
    // though it is empty, because the fixture asks createLocalizedStringOnline for both names.
    return "<office:document-content><office:body><office:spreadsheet>"
           "<table:table table:name=\"App Descriptions\">" +
           rows +
           "</table:table><table:table table:name=\"FAQ Descriptions\"/>"
           "</office:spreadsheet></office:body></office:document-content>";
}

std::string cell(const std::string& text) {
    return "<table:table-cell><text:p>" + text + "</text:p></table:table-cell>";
}

// No header, then one row of that many cells.
std::string wideRow(int cells) {
    // The first row stays empty where a header would be. "app_title" is already the first cell, so
    // the loop starts at 1: wideRow(4) gives app_title and three cells of x, four in all.
    std::string row = "<table:table-row/><table:table-row>" + cell("app_title");
    for (int i = 1; i < cells; ++i)
        row += cell("x");
    return contentWithRows(row + "</table:table-row>");
}

std::string zipped(const std::string& content, const std::string& folder) {
    // The name comes from the content's size, so two contents of equal length share a path.
    // ZIP_TRUNCATE then drops the older archive, which costs nothing because callers keep only the
    // returned bytes.
    const std::string path = folder + "/sheet-" + std::to_string(content.size()) + ".ods";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // libzip neither copies nor frees this buffer (last argument 0) and reads it only in
    // zip_close, so content has to stay alive and unchanged until then.
    zip_file_add(archive, "content.xml", zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    // The archive is written to disk here; reading the path any earlier would not give the
    // finished file.
    zip_close(archive);
    return fileText(path);
}

class AdvManagerHostileInputTest : public AdvManagerTest {
protected:
    void SetUp() override {
        AdvManagerTest::SetUp();
        _scratch = testing_support::testScratchDir("sheets");
        // The online texts are reached through free functions and can outlast a test, so both
        // tables are emptied first. Otherwise an app_title left by an earlier test could pass for
        // a result of this one. The reader is given bare content XML here, not a zip.
        const std::string empty = contentWithRows("");
        TARVO_OdsReader reader(reinterpret_cast<const uint8_t*>(empty.data()), empty.size());
        createLocalizedStringOnline(&reader, {"App Descriptions", "FAQ Descriptions"});
    }
    // Downloads and applies what the server answers as the spreadsheet.
    void download(const std::string& bytes) {
        // The answer has to be in place before the request goes out. A failed ASSERT leaves only
        // this helper; the calling test carries on with its own checks.
        _server.setSpreadsheet(bytes);
        _manager->loadOnlineLocalizedAsync();
        ASSERT_TRUE(settle());
    }
    std::string _scratch;
};

TEST_F(AdvManagerHostileInputTest, SheetPastABoundIsNeitherTakenNorSaved) {
    const OdsBounds bounds;
    // One byte past the bound, the smallest text that has to be refused.
    const std::string longText(bounds.maxTextBytes + 1, 'y');
    // Well-formed and within the bounds, with a telling value: if the doubly zipped case were
    // unpacked twice, app_title would read "Hostile" instead of "Savannah".
    const std::string valid = contentWithRows("<table:table-row>" + cell("key") + cell("en") +
                                              "</table:table-row><table:table-row>" + cell("app_title") +
                                              cell("Hostile") + "</table:table-row>");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a row of more cells than the bound",
         zipped(wideRow(static_cast<int>(bounds.maxCells) + 2), _scratch)},
        {"a text longer than the bound",
         zipped(contentWithRows("<table:table-row>" + cell("key") + cell("en") +
                                "</table:table-row><table:table-row>" + cell("app_title") + cell(longText) +
                                "</table:table-row>"),
                _scratch)},
        {"a spreadsheet zipped inside the spreadsheet", zipped(zipped(valid, _scratch), _scratch)},
    };
    // A good sheet goes in first, so there is both a text in memory and a file on disk for the
    // hostile answers to damage. The file is compared byte for byte after each of them.
    download(goodSheet());
    const std::string saved = fileText(_data + kSheetFile);
    for (const auto& hostile : cases) {
        download(hostile.bytes);
        EXPECT_STREQ(TARVO_LocalizedStringOnline("app_title", ""), "Savannah") << hostile.what;
        EXPECT_EQ(fileText(_data + kSheetFile), saved) << hostile.what;
    }
}

TEST_F(AdvManagerHostileInputTest, SavedSheetPastTheBoundsIsSetAsideAtLaunch) {
    const OdsBounds bounds;
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"more cells than the bound", wideRow(static_cast<int>(bounds.maxCells) + 2)},
        {"more bytes than the bound", std::string(bounds.maxContentBytes + 1, ' ')},
    };
    // Offline, the saved file is the only source of texts, and no download can replace it while it
    // is being judged.
    _bridge.connectionStatus = 0;
    for (const auto& saved : cases) {
        // The file set aside by the previous case would satisfy the check below, so it is removed
        // first. The temporary stream on the next line closes at the end of its statement, so the
        // launch finds a complete file.
        std::filesystem::remove(_data + kSheetFile + std::string(".bad"));
        std::ofstream(_data + kSheetFile, std::ios::binary) << saved.content;
        _manager->loadTARVO_Config();
        ASSERT_TRUE(settle());
        EXPECT_FALSE(fileExists(_data + kSheetFile)) << saved.what;
        EXPECT_TRUE(fileExists(_data + kSheetFile + std::string(".bad"))) << saved.what;
        // The lookup returns its second argument when it has no text, so getting "app_title" back
        // means that nothing was taken from the file.
        EXPECT_STREQ(TARVO_LocalizedStringOnline("app_title", "app_title"), "app_title") << saved.what;
    }
}

// An ads document whose first item holds elements nested that deep.
std::string deepAdvDocument(int check, int depth, const std::string& picture) {
    // Opening tags come first and then as many closing ones: depth 2 gives <n><n></n></n>.
    std::string nested;
    for (int i = 0; i < depth; ++i)
        nested += "<n>";
    for (int i = 0; i < depth; ++i)
        nested += "</n>";
    std::string document = adv_test::advDocument(check, {{"com.deep", picture}});
    // The 9 is the length of "<advItem>", so the nest lands just inside the first item, ahead of
    // its own elements.
    return document.insert(document.find("<advItem>") + 9, nested);
}

TEST_F(AdvManagerHostileInputTest, DocumentsAreKeptAsReceivedAndDeepOrLargeOnesRefused) {
    _server.setPicture("a.png", _picture);
    // The declaration, comment, blanks and trailing newlines carry no data. They would be lost or
    // changed if the document were written back from its parsed form, which the byte comparison
    // would show.
    const std::string shallow = "<?xml version=\"1.0\"?>\n<!-- as sent -->  " +
                                deepAdvDocument(2, 4, _server.pictureLink("a.png")) + "\n\n";
    loadAds(shallow);
    EXPECT_EQ(fileText(_data + "list_adv.xml"), shallow) << "byte for byte";
    EXPECT_EQ(adNames(), std::vector<std::string>{"com.deep"});

    // Check 3 is greater than the stored 2, so the version would let this document in and only its
    // depth can keep it out.
    loadAds(deepAdvDocument(3, 2000, _server.pictureLink("a.png")));
    EXPECT_EQ(fileText(_data + "list_adv.xml"), shallow) << "the cached document stays";
    EXPECT_EQ(store().getIntegerForKey(DATACHECK_FILE_ADV), 2);
    bool reported = false;
    for (const auto& event : _bridge.events())
        reported |= event.action == "AdvManager::onHttpRequestAdvCompleted Parse Xml";
    EXPECT_TRUE(reported);

    // The padding alone is as long as the bound, so the whole is past it whatever the document's
    // own length. Nesting of 4 was accepted above, which leaves the size as the reason.
    const std::string large =
        deepAdvDocument(3, 4, _server.pictureLink("a.png")) + std::string(tarvo_detail::kMaxDocumentBytes, ' ');
    loadAds(large);
    EXPECT_EQ(fileText(_data + "list_adv.xml"), shallow) << "nor is a document past the size bound kept";

    // Writing straight to the cached file skips the checks made on download, so loadAdvList has to
    // apply its own. The list held com.deep before and must end up empty.
    for (const std::string& cached : {deepAdvDocument(3, 2000, _server.pictureLink("a.png")), large}) {
        std::ofstream(_data + "list_adv.xml") << cached;
        _manager->loadAdvList();
        EXPECT_TRUE(adNames().empty()) << "nor read from the cache";
    }
}

// While a worker reads an answer the app goes on as before it came: no banner listed, the configuration's
// values as they were.
TEST_F(AdvManagerHostileInputTest, AnswersAreReadOnAWorker) {
    // Each entry pairs a load with a test of its effect. That test is asked twice, once while the
    // worker has the answer and once after settle, and has to turn from false to true.
    const struct {
        const char* name;
        const char* script;
        std::string document;
        std::function<void(TARVO_AdvManager*)> load;
        std::function<bool(TARVO_AdvManager*)> applied;
    } answers[] = {
        {"banners", "getBanner_xml.php", adv_test::bannerDocument(4, {{"com.other", "https://x/b.png"}}),
         [](TARVO_AdvManager* m) { m->loadTARVO_Banner(); },
         [](TARVO_AdvManager* m) {
             return m->getListBanner().size() == 1 && store().getIntegerForKey(DATACHECK_FILE_BANNER) == 4;
         }},
        {"configuration", "getConfig_xml.php",
         "<listConfigRoot><configCode>77</configCode><configValue>9</configValue></listConfigRoot>",
         [](TARVO_AdvManager* m) { m->loadTARVO_Config(); },
         [](TARVO_AdvManager* m) { return m->getConfigCode() == 77 && m->getConfigValue() == 9; }},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        _server.setDocument(answer.script, answer.document);
        answer.load(_manager);
        // This wait ends once no request is pending, which is earlier than settle would stop.
        // Waiting with settle here would already apply the answer and leave nothing to observe in
        // between.
        ASSERT_TRUE(runUntil([] { return eng::HttpClient::shared().getPendingCount() == 0; }));
        EXPECT_EQ(_manager->getRunningWorkerCount(), 1) << "the answer has gone to a worker";
        EXPECT_FALSE(answer.applied(_manager));
        ASSERT_TRUE(settle());
        EXPECT_TRUE(answer.applied(_manager));
    }
    EXPECT_EQ(_manager->getConfigSequenceCount(), 2) << "a value the answer does not name keeps its default";
}

}  // namespace

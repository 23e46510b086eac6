// The store document reader: the shipped default store, the keep rules and files that are broken.
#include "TARVO/engagement/TARVO_Store_Config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/tarvo/TestScratch.h"

namespace {

// Builds small store documents from string helpers, writes each one into a scratch folder and
// checks what TARVO_Store_Config makes of it. The helpers nest: banner and icon fill one item
// template, section wraps a run of icons, and storeDocument puts the root element around both
// lists. The fixture keeps one reader for the whole test, so repeated reads go through the same
// object and show whether an earlier result is replaced. The reader is built with this app's own
// id, which decides that an item named like it is dropped.
constexpr char kOwnApp[] = "com.corvelapp.pebbleton";

// A store document around the given banner and section elements.
std::string storeDocument(const std::string& banners, const std::string& sections) {
    // Both arguments go in as raw XML and are not checked, so a caller can break the document on
    // purpose by passing an unclosed element.
    return "<listStoreDataRoot><check>7</check><arrayBanners>" + banners + "</arrayBanners><arraySections>" +
           sections + "</arraySections></listStoreDataRoot>";
}

// Banners and icons differ just in the names of the item element and its title element. Nothing is
// escaped, so an argument holding & or < would make the whole document malformed. The flag 0 means
// that these items are never web links.
std::string item(const char* kind, const char* titleName, const std::string& name, const std::string& img,
                 const std::string& link) {
    return std::string("<") + kind + "><id>3</id><name>" + name + "</name><img>" + img +
           "</img><link_Android>" + link + "</link_Android><isLink>0</isLink><" + titleName + ">T</" +
           titleName + "></" + kind + ">";
}

std::string banner(const std::string& name, const std::string& img, const std::string& link) {
    return item("bannerItem", "bannerTitle", name, img, link);
}

std::string icon(const std::string& name, const std::string& img, const std::string& link) {
    return item("iconItem", "iconTitle", name, img, link);
}

// The icons are ready-made elements, so several icon() results can be joined with +, and an empty
// string gives a section whose icon list is present but has no entries.
std::string section(const std::string& title, const std::string& icons) {
    return "<sectionItem><id>2</id><sectionTitle>" + title + "</sectionTitle><section_Icons>" + icons +
           "</section_Icons></sectionItem>";
}

class StoreConfigTest : public ::testing::Test {
protected:
    // Writes the text as a file of the test's scratch folder and reads it.
    bool read(const std::string& text) {
        // One file name serves every read, so a second call in a test overwrites the first
        // document.
        std::string path = _folder + "/list_store_en.xml";
        // The stream is a temporary that closes at the end of this statement. The text is
        // therefore fully on disk before deserialize opens the file.
        std::ofstream(path, std::ios::binary) << text;
        return _config.deserialize(path);
    }
    std::vector<std::string> bannerNames() const {
        std::vector<std::string> names;
        for (const Banner* b : _config.getBanners()) names.push_back(b->getDataName());
        return names;
    }

    std::string _folder = testing_support::testScratchDir("store");
    // Each TEST_F gets a new fixture and with it an empty reader, so results carry over between
    // reads of one test but not between tests.
    TARVO_Store_Config _config{kOwnApp};
};

TEST_F(StoreConfigTest, ReadsTheDefaultStoreOfTheAssets) {
    ASSERT_TRUE(_config.deserialize(std::string(PEBBLETON_ASSETS_DIR) + "/list_store_default.xml"));
    EXPECT_EQ(_config.getDataCheck(), "1");
    // This has to be an ASSERT, because the lines below index the first banner and would run past
    // the end of an empty list.
    ASSERT_EQ(_config.getBanners().size(), 3u);
    const Banner* first = _config.getBanners()[0];
    EXPECT_EQ(first->getDataId(), 1);
    EXPECT_EQ(first->getDataName(), "com.quillbox.oceanfriends");
    EXPECT_EQ(first->getDataImageUrl(), "store_banner_oceanfriends.png");
    EXPECT_EQ(first->getDataUrl(), "com.quillbox.oceanfriends");
    EXPECT_FALSE(first->getDataIsLink());
    EXPECT_EQ(first->getDataTitle(), "Ocean Friends: swim with smiling fish and turtles");
    ASSERT_FALSE(_config.getSections().empty());
    const Section* games = _config.getSections()[0];
    EXPECT_EQ(games->getDataTitle(), "Games for little ones");
    ASSERT_FALSE(games->getIcons().empty());
    EXPECT_EQ(games->getIcons()[0]->getDataTitle(), "Ocean Friends");
    for (const Section* s : _config.getSections()) {
        for (const Icon* i : s->getIcons()) {
            // A plain name passes through pictureFileName unchanged, while a link with a path
            // would come back shorter and fail here.
            EXPECT_EQ(TARVO_Store_Config::pictureFileName(i->getDataImageUrl()), i->getDataImageUrl())
                << "the default store names its pictures by plain asset names";
        }
    }
}

TEST_F(StoreConfigTest, ReadsEveryFieldAsTheDocumentGivesIt) {
    // One document gathers the odd values: an id with a trailing letter, an escaped ampersand, an
    // element the reader does not use, a self-closed title, and a section and an icon that lack
    // some elements altogether.
    ASSERT_TRUE(read(
        "<listStoreDataRoot><check>12</check><arrayBanners><bannerItem><id>41x</id><name>com.a</name>"
        "<img>https://data.example/p/ban.png</img><link_Android>https://a.example/</link_Android><isLink>1</"
        "isLink>"
        "<link_iOS>ignored</link_iOS><bannerTitle>A &amp; B</bannerTitle></bannerItem></arrayBanners>"
        "<arraySections><sectionItem><sectionTitle/><section_Icons><iconItem><name>com.b</name><img>b.png</"
        "img>"
        "<link_Android>com.b</link_Android><isLink>true</isLink></iconItem></section_Icons></sectionItem>"
        "</arraySections></listStoreDataRoot>"));
    EXPECT_EQ(_config.getDataCheck(), "12");
    ASSERT_EQ(_config.getBanners().size(), 1u);
    const Banner* b = _config.getBanners()[0];
    EXPECT_EQ(b->getDataId(), 41) << "ids are read as atoi reads them";
    EXPECT_EQ(b->getDataImageUrl(), "https://data.example/p/ban.png");
    EXPECT_TRUE(b->getDataIsLink());
    EXPECT_EQ(b->getDataTitle(), "A & B");
    ASSERT_EQ(_config.getSections().size(), 1u);
    const Section* s = _config.getSections()[0];
    // The section has no id element, and a missing number reads as 0. A missing or self-closed
    // title reads as an empty string, and neither gap causes the item to be dropped.
    EXPECT_EQ(s->getDataId(), 0);
    EXPECT_EQ(s->getDataTitle(), "");
    ASSERT_EQ(s->getIcons().size(), 1u);
    EXPECT_FALSE(s->getIcons()[0]->getDataIsLink()) << "only \"1\" is a web link";
    EXPECT_EQ(s->getIcons()[0]->getDataTitle(), "");
}

TEST_F(StoreConfigTest, KeepsOnlyItemsWithLinkPlainPictureAndAnotherApp) {
    struct Case {
        const char* what;
        std::string img;
        std::string link;
        std::string name;
        bool kept;
    };
    // The rule applies to the last path segment, not to the link as a whole. "../../pic.png" is
    // kept because its last segment is pic.png, while "..pic.png" is dropped because that segment
    // itself still holds two dots.
    const std::vector<Case> cases = {
        {"complete", "https://d.example/x/pic.png", "com.other", "com.other", true},
        {"picture reduced to its plain name", "../../pic.png", "com.other", "com.other", true},
        {"no link", "pic.png", "", "com.other", false},
        {"no picture", "", "com.other", "com.other", false},
        {"this app", "pic.png", "com.other", kOwnApp, false},
        {"picture link ending in a folder", "https://d.example/x/", "com.other", "com.other", false},
        {"picture named ..", "https://d.example/x/..", "com.other", "com.other", false},
        {"picture name holding ..", "https://d.example/..pic.png", "com.other", "com.other", false},
        {"picture name with a backslash", "https://d.example/a\\..\\pic.png", "com.other", "com.other",
         false},
    };
    for (const Case& c : cases) {
        // The same values are used as a banner and as an icon, so both lists are held to one rule.
        // The extra icon com.z is always kept. Without it a dropped icon would empty the section,
        // the section would vanish too, and the check for one section would fail.
        ASSERT_TRUE(
            read(storeDocument(banner(c.name, c.img, c.link),
                               section("S", icon(c.name, c.img, c.link) + icon("com.z", "z.png", "com.z")))))
            << c.what;
        EXPECT_EQ(_config.getBanners().size(), c.kept ? 1u : 0u) << c.what;
        ASSERT_EQ(_config.getSections().size(), 1u) << c.what;
        EXPECT_EQ(_config.getSections()[0]->getIcons().size(), c.kept ? 2u : 1u) << c.what;
    }
}

TEST_F(StoreConfigTest, DropsSectionsWithoutAKeptIcon) {
    // Three sections end up without icons in different ways: an empty list, a list whose icons
    // both break a keep rule (this app's own name, no picture), and no list element at all.
    ASSERT_TRUE(read(
        storeDocument("", section("empty", "") +
                              section("all dropped", icon(kOwnApp, "a.png", "x") + icon("com.b", "", "x")) +
                              "<sectionItem><sectionTitle>no icon list</sectionTitle></sectionItem>" +
                              section("kept", icon("com.c", "c.png", "com.c")))));
    ASSERT_EQ(_config.getSections().size(), 1u);
    EXPECT_EQ(_config.getSections()[0]->getDataTitle(), "kept");
    EXPECT_TRUE(_config.getBanners().empty());
}

TEST_F(StoreConfigTest, BrokenFilesAreRefusedAndLeaveNothingBehind) {
    // A good read comes first, so that the failed one after it has banners, sections and a check
    // value to clear.
    ASSERT_TRUE(read(
        storeDocument(banner("com.a", "a.png", "com.a"), section("S", icon("com.b", "b.png", "com.b")))));
    ASSERT_FALSE(_config.getBanners().empty());

    // The banner is complete and stands before the unclosed section, yet it must not show up: a
    // malformed document gives no partial result.
    EXPECT_FALSE(read(storeDocument(banner("com.a", "a.png", "com.a"), "<sectionItem>")));
    EXPECT_TRUE(_config.getBanners().empty());
    EXPECT_TRUE(_config.getSections().empty());
    EXPECT_EQ(_config.getDataCheck(), "");

    EXPECT_FALSE(read(""));
    EXPECT_FALSE(read("<?xml version=\"1.0\"?>"));
    // The spaces alone fill the allowed size, so the root tags push the file over it. The document
    // is otherwise well formed, which leaves its size as the reason for the refusal.
    EXPECT_FALSE(read(std::string("<listStoreDataRoot>") +
                      std::string(TARVO_Store_Config::kMaxFileBytes, ' ') + "</listStoreDataRoot>"))
        << "an oversized file is not read";
    EXPECT_FALSE(_config.deserialize(_folder + "/missing.xml"));
    EXPECT_FALSE(_config.deserialize(_folder)) << "a folder is no store file";
}

TEST_F(StoreConfigTest, WellFormedDocumentWithoutStoreReadsAsEmpty) {
    // Success means that the document could be parsed, not that it held a store. Under another
    // root element the check value 3 is not picked up.
    EXPECT_TRUE(read("<listAdvRoot><check>3</check></listAdvRoot>"));
    EXPECT_EQ(_config.getDataCheck(), "");
    EXPECT_TRUE(_config.getBanners().empty());
    EXPECT_TRUE(_config.getSections().empty());

    // The first child of check is the element b and not a text node, so the 4 inside it is not
    // found.
    EXPECT_TRUE(read("<listStoreDataRoot><check><b>4</b></check></listStoreDataRoot>"));
    EXPECT_EQ(_config.getDataCheck(), "") << "a value is the text of the first child node only";
}

TEST(StoreConfigPictureFileName, IsTheLastPathSegmentWhenPlain) {
    // The last entry gives its length of 7 explicitly, because a string built from the bare
    // literal would stop at the null character and become just "a", which is a valid name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"pic.png", "pic.png"},
        {"https://d.example/img/pic.png", "pic.png"},
        {"/abs/pic.jpg", "pic.jpg"},
        {"../pic.png", "pic.png"},
        {"", ""},
        {"https://d.example/img/", ""},
        {".", ""},
        {"..", ""},
        {"a/..", ""},
        {"a..b.png", ""},
        {"a\\b.png", ""},
        {std::string("a\0b.png", 7), ""},
    };
    for (const auto& [link, name] : cases) EXPECT_EQ(TARVO_Store_Config::pictureFileName(link), name) << link;
}

}  // namespace

/*
 * Checks the app's translated texts, the fonts that draw them, and the XML documents for the
 * colouring content and the store. Strings files pass through parseStringsFile, either as the raw
 * list of pairs, where duplicates still show, or through table() as a map for comparing languages.
 * codePoints() splits those texts into characters for the French punctuation and font coverage
 * tests. Content is mostly read from the source tree, while fonts, licences and store pictures are
 * looked up in the built assets, and one test ties the two copies of the strings files together.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "tests/assets/DecodedImage.h"
#include "tests/assets/StringsFile.h"
#include "tests/harness/TestPaths.h"

namespace asset_checks {
namespace {

// Each code is also the ending of its file name, as in Localized_fr, and the text its file must
// give for the key "codicelingua".
const char* const kLanguages[] = {"en", "it", "fr", "de", "es", "pt", "ru", "zh", "ko", "ja"};
// Languages whose texts are drawn with the app's own fonts (the others use the system font).
const char* const kOwnFontLanguages[] = {"en", "it", "fr", "de", "es", "pt"};
// The name without its extension also leads to the licence: "Chunq.ttf" needs "Chunq-LICENSE.txt"
// beside it.
const char* const kFonts[] = {"Trebuchet MS.ttf", "Trebuchet MS Bold.ttf",
                              "LuckiestGuy.ttf",  "Montserrat-Bold.ttf",
                              "Chunq.ttf",        "orvanic-2.ttf"};

// Every key the app looks up.
const char* const kAppKeys[] = {"exit",
                                "are_you_sure",
                                "noconnessione",
                                "deleteDraw_title",
                                "saveImage",
                                "imageSaved",
                                "errorSaveImg_privacy",
                                "showprintscreen",
                                "kidscontrol_title",
                                "titolo_iTunes",
                                "vota_iTunes",
                                "vota_btn",
                                "popup_voto_msg1",
                                "popup_voto_msg2",
                                "sconti_titolo",
                                "sconti_testo",
                                "sconti_iscriviti",
                                "email",
                                "newsletter_ok",
                                "newsletter_ko",
                                "titolo_setting",
                                "config_suoni",
                                "config_musica",
                                "reset_map",
                                "btn_reset",
                                "Instagram Page",
                                "Facebook Page",
                                "Privacy Policy",
                                "label_info",
                                "label_web",
                                "label_version",
                                "codicelingua"};

// French sets ? ! : ; off by this space, which keeps the sign on its word's line.
constexpr char32_t kNarrowNoBreakSpace = 0x202F;
// What the label draws in its place when a font lacks it.
constexpr char32_t kNoBreakSpace = 0x00A0;

// Binary mode keeps carriage returns, which one test looks for. A missing file reads as empty
// text, so a caller that must notice has to check for that.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string stringsSource(const std::string& code) {
    return testing_support::sourcePath("assets/Localized_" + code);
}

// insert ignores a key that is already present, so the first text wins and a duplicate disappears;
// tests that look for duplicates must use the list of pairs instead.
std::map<std::string, std::string> table(const std::string& code) {
    std::map<std::string, std::string> texts;
    for (const StringsPair& pair : parseStringsFile(readFile(stringsSource(code))))
        texts.insert(pair);
    return texts;
}

// Code points of UTF-8 text (the strings files are checked to be valid UTF-8 first).
std::vector<std::uint32_t> codePoints(const std::string& text) {
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // The shift leaves the payload bits of the first byte: 0x1f for two bytes, 0x0f for three,
        // 0x07 for four. The bytes E2 80 AF start as 2, become 0x80 and end as 0x202F.
        std::uint32_t point = length == 1 ? lead : lead & (0x7f >> length);
        // The second condition stops at the end of the text if the last sequence is cut short.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (text[i + k] & 0x3f);
        points.push_back(point);
        i += length;
    }
    return points;
}

bool isValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The leading bits give the length: 0xE2 shifted right by 4 is 14, so three bytes. A
        // continuation byte in first place matches no case and gives 0.
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        // Rejecting length 0 also keeps the loop moving, since i would otherwise stand still.
        if (length == 0 || i + length > text.size())
            return false;
        for (int k = 1; k < length; ++k) {
            // Following bytes must have the form 10xxxxxx, which leaves 2 after the shift.
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2)
                return false;
        }
        i += length;
    }
    return true;
}

TEST(StringsFileReader, ReadsLinesAsTheAppDoes) {
    struct Case {
        const char* line;
        std::vector<StringsPair> expected;
    };
    // The odd results are part of the contract: an unquoted key becomes empty, a web address loses
    // its whole line, a written \n turns into a line break, and a carriage return at the end
    // leaves the closing quote and semicolon in the text.
    const Case cases[] = {
        {"\"hello\" = \"Hi there\";", {{"hello", "Hi there"}}},
        {"\"hello\"=\"Hi there\";", {{"hello", "Hi there"}}},
        {"k=text", {{"", "text"}}},
        {"\"site\" = \"see https://example.org\";", {}},
        {"\"two\" = \"one\\ntwo\";", {{"two", "one\ntwo"}}},
        {"\"cr\" = \"text\";\r", {{"cr", "text\";\r"}}},
        {"# a note without an equals sign", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseStringsFile(c.line), c.expected) << c.line;
    // Both pairs must come back, because the uniqueness test depends on seeing duplicates.
    EXPECT_EQ(parseStringsFile("\"a\" = \"1\";\n\"a\" = \"2\";").size(), 2u);
}

TEST(StringsFiles, EveryLineIsAPairOrAnIgnoredNote) {
    for (const char* code : kLanguages) {
        const std::string content = readFile(stringsSource(code));
        // Also catches a missing file, which would otherwise pass the checks below without a
        // single pair.
        ASSERT_FALSE(content.empty()) << "Localized_" << code;
        EXPECT_TRUE(isValidUtf8(content)) << "Localized_" << code;
        // A carriage return would keep the closing quote and semicolon from being stripped, as the
        // reader test above shows.
        EXPECT_EQ(content.find('\r'), std::string::npos) << "Localized_" << code << " has CR line ends";
        EXPECT_EQ(content.find('\0'), std::string::npos) << "Localized_" << code;
        for (const std::string& line : splitLines(content)) {
            // A text with a comment marker would silently vanish: web addresses live in settings.
            EXPECT_FALSE(hasCommentMarker(line)) << "Localized_" << code << ": " << line;
            if (line.empty() || line[0] == '#') {
                // The reader has no rule for "#"; such a line is ignored only because it has no
                // equals sign.
                EXPECT_EQ(line.find('='), std::string::npos)
                    << "a note line with = would be read as a text: " << line;
                continue;
            }
            // Searching backwards from position 0 can only match there, so this asks whether the
            // line starts with a quote.
            EXPECT_EQ(line.rfind("\"", 0), 0u) << "Localized_" << code << ": " << line;
            EXPECT_GE(line.size(), 2u);
            EXPECT_EQ(line.substr(line.size() - 2), "\";") << "Localized_" << code << ": " << line;
        }
    }
}

TEST(StringsFiles, KeysAreUniqueAndTextsNonEmpty) {
    for (const char* code : kLanguages) {
        std::set<std::string> seen;
        // Walks the pairs rather than table(), whose map would already have dropped a second
        // definition.
        for (const auto& [key, text] : parseStringsFile(readFile(stringsSource(code)))) {
            EXPECT_FALSE(key.empty()) << "Localized_" << code;
            EXPECT_TRUE(seen.insert(key).second) << "Localized_" << code << " defines " << key << " twice";
            EXPECT_FALSE(text.empty()) << "Localized_" << code << ": " << key;
            // A quote left in the text means that the line's ending was not recognised and became
            // part of what the user reads.
            EXPECT_EQ(text.find('"'), std::string::npos) << "Localized_" << code << ": " << key;
        }
    }
}

TEST(StringsFiles, EnglishHoldsEveryKeyTheAppLooksUp) {
    const std::map<std::string, std::string> english = table("en");
    for (const char* key : kAppKeys)
        EXPECT_EQ(english.count(key), 1u) << key;
}

TEST(StringsFiles, EveryLanguageHoldsEveryEnglishKey) {
    const std::map<std::string, std::string> english = table("en");
    for (const char* code : kLanguages) {
        const std::map<std::string, std::string> texts = table(code);
        for (const auto& entry : english)
            EXPECT_EQ(texts.count(entry.first), 1u) << "Localized_" << code << ": " << entry.first;
        // Once every English key has been found, equal sizes leave no room for additional ones.
        EXPECT_EQ(texts.size(), english.size()) << "Localized_" << code << " has keys English lacks";
    }
}

TEST(StringsFiles, LanguageCodeKeyNamesItsOwnLanguage) {
    // A missing key gives an empty text through operator[], which differs from the code and fails.
    for (const char* code : kLanguages)
        EXPECT_EQ(table(code)["codicelingua"], code);
}

TEST(StringsFiles, TranslationsAreNotLeftInEnglish) {
    const std::map<std::string, std::string> english = table("en");
    for (const char* code : kLanguages) {
        if (std::string(code) == "en")
            continue;
        int same = 0;
        // Counts exact matches, so even a word spelled alike in both languages fails and needs a
        // different wording. at() throws for a key that English lacks.
        for (const auto& [key, text] : table(code))
            same += english.at(key) == text ? 1 : 0;
        EXPECT_EQ(same, 0) << "Localized_" << code << " copies " << same << " English texts";
    }
}

// Looks for three full stops in a row; the single character U+2026 passes.
TEST(StringsFiles, WriteTheEllipsisAsOneCharacter) {
    for (const char* code : kLanguages) {
        for (const auto& [key, text] : table(code))
            EXPECT_EQ(text.find("..."), std::string::npos) << "Localized_" << code << ": " << key;
    }
}

TEST(StringsFiles, FrenchSetsOffHighPunctuationWithANarrowNoBreakSpace) {
    for (const auto& [key, text] : table("fr")) {
        // Works on code points because the narrow space takes three bytes in UTF-8, so the byte
        // before a sign would not identify it.
        const std::vector<std::uint32_t> points = codePoints(text);
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (points[i] != '?' && points[i] != '!' && points[i] != ':' && points[i] != ';')
                continue;
            // A sign at the very start of a text fails too, and testing i first keeps the index
            // from going below zero. The rule covers every colon, including one inside a time such
            // as 10:30.
            EXPECT_TRUE(i > 0 && points[i - 1] == kNarrowNoBreakSpace)
                << key << ": " << static_cast<char>(points[i]) << " at character " << i;
        }
    }
}

TEST(StringsFiles, AreCopiedIntoTheBuiltAssets) {
    for (const char* code : kLanguages) {
        // A missing built copy reads as empty and so differs from its source, which
        // EveryLineIsAPairOrAnIgnoredNote requires to have content.
        EXPECT_EQ(readFile(builtAsset(std::string("Localized_") + code)), readFile(stringsSource(code)))
            << code;
    }
}

// SDL_ttf is started and stopped around each test, so a font must be closed before its test ends.
class FontFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }
};

TEST_F(FontFiles, EveryFontOpensAndShipsWithItsLicence) {
    for (const char* name : kFonts) {
        TTF_Font* font = TTF_OpenFont(builtAsset(name).c_str(), 40);
        EXPECT_NE(font, nullptr) << name << ": " << TTF_GetError();
        // The expectation above does not end the test, so a font that failed to open gets here as
        // null and the licence is still checked.
        if (font)
            TTF_CloseFont(font);
        // "Trebuchet MS.ttf" leads to "Trebuchet MS-LICENSE.txt". A missing licence reads as empty
        // text and fails both searches.
        const std::string licence =
            readFile(builtAsset(std::filesystem::path(name).stem().string() + "-LICENSE.txt"));
        EXPECT_TRUE(licence.find("License") != std::string::npos ||
                    licence.find("LICENSE") != std::string::npos)
            << name;
    }
}

// Each font is tried with all texts of these languages, not just the ones it draws, so a new
// character in any of them must exist in all six fonts.
TEST_F(FontFiles, CoverEveryTextOfTheLanguagesTheyDraw) {
    for (const char* name : kFonts) {
        TTF_Font* font = TTF_OpenFont(builtAsset(name).c_str(), 40);
        ASSERT_NE(font, nullptr) << name;
        for (const char* code : kOwnFontLanguages) {
            for (const auto& [key, text] : table(code)) {
                for (std::uint32_t point : codePoints(text)) {
                    // A line break moves the label to its next line and needs no glyph.
                    if (point == '\n')
                        continue;
                    // A font without U+202F passes if it has U+00A0, the space that is drawn
                    // instead. point is a copy, so replacing it affects this character only.
                    if (point == kNarrowNoBreakSpace && !TTF_GlyphIsProvided32(font, point))
                        point = kNoBreakSpace;
                    EXPECT_TRUE(TTF_GlyphIsProvided32(font, point))
                        << name << " lacks U+" << std::hex << point << " of " << code << " " << key;
                }
            }
        }
        TTF_CloseFont(font);
    }
}

// A document that fails to load is reported and still returned, without the expected nodes, so
// callers need their own checks on what they find.
pugi::xml_document loadDocument(const std::string& path) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(path.c_str());
    EXPECT_TRUE(result) << path << ": " << result.description();
    return document;
}

struct PaletteColour {
    int tag, r, g, b;
};

// Keeps the document's order, which the tests of the tray and of the page colours depend on. A
// missing attribute reads as 0.
std::vector<PaletteColour> documentPalette() {
    std::vector<PaletteColour> colours;
    const pugi::xml_document document = loadDocument(testing_support::sourcePath("assets/imageData.xml"));
    for (const pugi::xpath_node& node : document.select_nodes("data/palette/color")) {
        const pugi::xml_node c = node.node();
        colours.push_back({c.attribute("tag").as_int(0), c.attribute("r").as_int(0),
                           c.attribute("g").as_int(0), c.attribute("b").as_int(0)});
    }
    return colours;
}

TEST(ContentDocument, PaletteHasDistinctChildFriendlyColours) {
    const std::vector<PaletteColour> colours = documentPalette();
    EXPECT_GE(colours.size(), 12u);
    EXPECT_LE(colours.size(), 16u);
    std::set<int> tags;
    std::set<std::tuple<int, int, int>> values;
    for (const PaletteColour& c : colours) {
        EXPECT_NE(c.tag, -1);
        EXPECT_TRUE(tags.insert(c.tag).second) << "tag " << c.tag << " twice";
        EXPECT_TRUE(values.insert({c.r, c.g, c.b}).second) << "colour of tag " << c.tag << " twice";
        for (int channel : {c.r, c.g, c.b}) {
            EXPECT_GE(channel, 0);
            EXPECT_LE(channel, 255);
        }
        // Near-black is the outline colour of the pages: the fill would take it for a border.
        EXPECT_GT(std::max({c.r, c.g, c.b}), 10) << "tag " << c.tag;
    }
}

// The tray stacks the palette from the bottom and shows its top end first, where Paint chooses the
// next-to-last colour: those first colours a child sees and paints with must be vivid.
TEST(ContentDocument, PaletteEndsWithTheBrightColoursTheTrayShowsFirst) {
    // The last entries are the ones at the tray's top end, so reordering the palette in the
    // document can break this test without any colour changing.
    const std::vector<PaletteColour> colours = documentPalette();
    // Without five colours the unsigned subtraction below would wrap round to a huge index.
    ASSERT_GE(colours.size(), 5u);
    for (std::size_t i = colours.size() - 5; i < colours.size(); ++i) {
        const PaletteColour& c = colours[i];
        const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
        // The share of the strongest channel that the weakest lacks: 250, 100, 50 gives 200 / 250
        // = 0.8 and passes, while a grey gives 0.
        const double saturation = (high - low) / static_cast<double>(high);
        EXPECT_GE(saturation, 0.6) << "tag " << c.tag << " is dull";
        EXPECT_GE(high, 190) << "tag " << c.tag << " is dark";
    }
}

TEST(ContentDocument, PaletteMatchesTheColoursOfThePages) {
    std::vector<PaletteColour> art;
    std::istringstream lines(readFile(testing_support::sourcePath("art/palette.txt")));
    // Each line holds a tag and three channels separated by blanks; empty lines and notes starting
    // with "#" are skipped.
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        PaletteColour c{};
        fields >> c.tag >> c.r >> c.g >> c.b;
        art.push_back(c);
    }
    const std::vector<PaletteColour> document = documentPalette();
    // Has to end the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(document.size(), art.size());
    for (std::size_t i = 0; i < art.size(); ++i) {
        // Compares position by position, so the same colours in a different order fail as well.
        EXPECT_EQ(std::tie(document[i].tag, document[i].r, document[i].g, document[i].b),
                  std::tie(art[i].tag, art[i].r, art[i].g, art[i].b))
            << "colour " << i;
    }
}

TEST(ContentDocument, HasTwelveLevelsOfBothModes) {
    const pugi::xml_document document = loadDocument(testing_support::sourcePath("assets/imageData.xml"));
    std::set<int> keys;
    std::set<std::string> types;
    for (const pugi::xpath_node& node : document.select_nodes("data/livelli/livello")) {
        const pugi::xml_node level = node.node();
        // A level without a key reads as 0, which the comparison with 1 to 12 below turns away.
        EXPECT_TRUE(keys.insert(level.attribute("key").as_int(0)).second)
            << "level " << level.attribute("key").value() << " twice";
        EXPECT_STRNE(level.attribute("filename").as_string(), "");
        // Any type other than "album" counts as free, so two entries in the set mean that both
        // modes occur.
        types.insert(level.attribute("type").as_string() == std::string("album") ? "album" : "free");
    }
    EXPECT_EQ(keys, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(types.size(), 2u) << "levels of only one mode";
}

TEST(ContentDocument, PiecesAreCompleteAndTheirTargetsLieApart) {
    const pugi::xml_document document = loadDocument(testing_support::sourcePath("assets/imageData.xml"));
    for (int key = 1; key <= 12; ++key) {
        // Asks for one level at a time, as in livello[@key='3'], because targets only compete with
        // others of the same level.
        const std::string query = "data/livelli/livello[@key='" + std::to_string(key) + "']/figura";
        const pugi::xpath_node_set pieces = document.select_nodes(query.c_str());
        EXPECT_GE(pieces.size(), 4u) << "level " << key;
        std::vector<std::pair<double, double>> targets;
        for (const pugi::xpath_node& node : pieces) {
            const pugi::xml_node piece = node.node();
            for (const char* attribute : {"filename", "sagoma", "soundname", "x_4_3", "y_4_3"}) {
                EXPECT_STRNE(piece.attribute(attribute).as_string(), "")
                    << "level " << key << " " << attribute;
            }
            const double x = piece.attribute("x_4_3").as_double(), y = piece.attribute("y_4_3").as_double();
            // Positions are percentages strictly inside the screen; a value that is not a number
            // reads as 0 and fails.
            EXPECT_TRUE(x > 0 && x < 100 && y > 0 && y < 100)
                << "level " << key << " " << piece.attribute("filename").value();
            // Measures against the earlier pieces only, which covers each pair once. Targets at
            // 20, 30 and 26, 38 are 10 apart and pass; 20, 30 and 25, 35 are about 7.1 apart and
            // fail.
            for (const auto& [ox, oy] : targets) {
                // Pieces snap within 9 % of the screen height; closer targets would steal each other's
                // pieces.
                EXPECT_GE(std::hypot(x - ox, y - oy), 9.0)
                    << "level " << key << " " << piece.attribute("filename").value();
            }
            // Added after the loop, or the piece would be measured against itself at distance 0.
            targets.emplace_back(x, y);
        }
    }
}

TEST(StoreDocument, DefaultStoreHasBannersAndTwoSectionsOfIcons) {
    const pugi::xml_document document =
        loadDocument(testing_support::sourcePath("assets/list_store_default.xml"));
    // A missing node reads as 0 and fails here, with no separate test for null.
    EXPECT_GT(document.select_node("listStoreDataRoot/check").node().text().as_int(), 0);
    const pugi::xpath_node_set banners = document.select_nodes("listStoreDataRoot/arrayBanners/bannerItem");
    EXPECT_GE(banners.size(), 2u);
    const pugi::xpath_node_set sections =
        document.select_nodes("listStoreDataRoot/arraySections/sectionItem");
    EXPECT_EQ(sections.size(), 2u);
    // Banners and icons share one list because both need the same child elements. The entries are
    // handles into document, which has to outlive them.
    std::vector<pugi::xml_node> items;
    for (const pugi::xpath_node& banner : banners)
        items.push_back(banner.node());
    for (const pugi::xpath_node& section : sections) {
        EXPECT_STRNE(section.node().child_value("sectionTitle"), "");
        const pugi::xpath_node_set icons = section.node().select_nodes("section_Icons/iconItem");
        EXPECT_GE(icons.size(), 3u);
        for (const pugi::xpath_node& icon : icons)
            items.push_back(icon.node());
    }
    for (const pugi::xml_node& item : items) {
        // child_value gives empty text for an absent child as well as for an empty one, so both
        // fail.
        for (const char* child : {"id", "name", "img", "link_Android", "isLink"}) {
            EXPECT_STRNE(item.child_value(child), "") << item.name() << " " << child;
        }
        // Looks in the built folder, so a picture that exists only among the sources fails; a
        // folder of that name does not count either.
        EXPECT_TRUE(std::filesystem::is_regular_file(builtAsset(item.child_value("img"))))
            << item.child_value("img");
    }
}

}  // namespace
}  // namespace asset_checks

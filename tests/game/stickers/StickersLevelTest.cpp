/*
 * Checks how a sticker level is read from the content document and when a dragged piece counts as
 * placed. One test walks through the real content, while the others parse small documents against
 * a scratch folder with two pictures. Loading picks the level by its key, builds a piece for each
 * picture that exists and turns percentages into fractions. The snapping test needs no document
 * and works in window pixels.
 */
#include "game/stickers/StickersLevel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/FileUtils.h"
#include "tests/harness/AppHarness.h"
#include "tests/harness/TestPaths.h"
#include "tests/tarvo/touch/TARVO_TouchObjectTestScene.h"

namespace {

// A window 100 pixels high, so 9 % of it is 9 pixels.
class StickersLevelTest : public testing::Test {
protected:
    void SetUp() override {
        folder = testing_support::scratchDir("stickers_level");
        // Only these two pictures exist, so a piece that names another one meets the missing-file
        // case.
        for (const char* name : {"one.png", "two.png"}) {
            touch_kit_test::writeCornerlessPicture(folder + "/" + name, 20, 0, touch_kit_test::kBlue);
        }
        eng::FileUtils::getInstance()->setSearchPaths({folder});
    }
    pugi::xml_document parse(const std::string& text) {
        pugi::xml_document document;
        // ASSERT_TRUE would not compile here, as it returns without a value and this function must
        // return a document.
        EXPECT_TRUE(document.load_string(text.c_str()));
        return document;
    }

    testing_support::AppHarness app{200, 100};
    std::string folder;
};

TEST_F(StickersLevelTest, EveryLevelOfTheContentDocumentLoadsWithAllItsPieces) {
    // Replaces the scratch folder from SetUp, since this test needs the real pictures and sounds.
    eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file((std::string(PEBBLETON_ASSETS_DIR) + "/imageData.xml").c_str()));
    eng::FileUtils* files = eng::FileUtils::getInstance();
    for (int key = 1; key <= 12; ++key) {
        SCOPED_TRACE("level " + std::to_string(key));
        StickersLevel level;
        ASSERT_TRUE(level.load(document, key));
        EXPECT_TRUE(files->isFileExist(level.getLandscapeFileName()));
        // Levels 1 to 4 and 9 to 12 have a foreground picture; 5 to 8 have none, although their
        // file name can still be asked for.
        const bool panoramic = key <= 4 || key >= 9;
        EXPECT_EQ(files->isFileExist(level.getForegroundFileName()), panoramic);
        EXPECT_EQ(level.getMode(), key <= 8 ? STICKER_MODE_ALBUM : STICKER_MODE_FREE);

        const std::string query = "data/livelli/livello[@key='" + std::to_string(key) + "']/figura";
        // Pieces without a picture are skipped on loading, so equal counts prove that none was
        // lost.
        ASSERT_EQ(level.getPieces().size(), document.select_nodes(query.c_str()).size()) << "every picture exists";
        ASSERT_GE(level.getPieces().size(), 3u);
        for (size_t number = 0; number < level.getPieces().size(); ++number) {
            const Sticker* piece = level.getPieces()[number].get();
            // Number and tag both follow the position in the list, without gaps.
            EXPECT_EQ(piece->getIdObject(), static_cast<int>(number));
            EXPECT_EQ(piece->getTag(), static_cast<int>(number));
            EXPECT_TRUE(files->isFileExist(piece->getShapeName())) << piece->getShapeName();
            EXPECT_TRUE(files->isFileExist(piece->getSoundName())) << piece->getSoundName();
            // Fractions of exactly 0 are excluded too, because a piece without a position gets 0,
            // so this also catches a forgotten coordinate.
            for (float fraction : {piece->getFinalPosition().x, piece->getFinalPosition().y}) {
                EXPECT_GT(fraction, 0.0f);
                EXPECT_LT(fraction, 1.0f);
            }
        }
    }
    StickersLevel none;
    // The keys just outside both ends, 0 and 13, have no level.
    EXPECT_FALSE(none.load(document, 0));
    EXPECT_FALSE(none.load(document, 13));
}

TEST_F(StickersLevelTest, AMissingPictureIsSkippedAndTheNextPieceTakesItsNumber) {
    pugi::xml_document document = parse(R"(<data><livelli>
        <livello key="2" filename="other"><figura filename="two"/></livello>
        <livello key="3" filename="land" type="album">
            <figura filename="one" sagoma="one_s" soundname="one.mp3" x_4_3="25" y_4_3="50" extra="7"><note/></figura>
            <figura filename="absent" sagoma="absent_s" soundname="absent.mp3" x_4_3="10" y_4_3="10"/>
            <figura filename="two" sagoma="two_s" soundname="two.wav"/>
        </livello></livelli></data>)");
    StickersLevel level;
    // The document lists key 2 first, so this also shows that the level is found by its key and
    // not by its place.
    ASSERT_TRUE(level.load(document, 3));
    EXPECT_EQ(level.getLandscapeFileName(), "land.jpg");
    EXPECT_EQ(level.getForegroundFileName(), "land_quinte.png");
    ASSERT_EQ(level.getPieces().size(), 2u);

    const Sticker* one = level.getPieces()[0].get();
    EXPECT_EQ(one->getfilename(), "one.png");
    EXPECT_EQ(one->getShapeName(), "one_s.png");
    EXPECT_EQ(one->getSoundName(), "one.mp3");
    // The document holds percentages: 25 and 50 become 0.25 and 0.5.
    EXPECT_EQ(one->getFinalPosition(), eng::Vec2(0.25f, 0.5f));

    const Sticker* two = level.getPieces()[1].get();
    EXPECT_EQ(two->getfilename(), "two.png");
    // It is the third entry in the document but gets number 1, since the absent one uses up no
    // number.
    EXPECT_EQ(two->getIdObject(), 1);
    EXPECT_EQ(two->getTag(), 1);
    EXPECT_EQ(two->getSoundName(), "two.wav") << "used as written";
    EXPECT_EQ(two->getFinalPosition(), eng::Vec2(0, 0)) << "no position aims at the bottom-left corner";
}

TEST_F(StickersLevelTest, OnlyTheExactTypeAlbumGivesTheAlbumMode) {
    const struct {
        const char* attribute;
        stickerMode mode;
    } cases[] = {
        {R"(type="album")", STICKER_MODE_ALBUM}, {R"(type="Album")", STICKER_MODE_FREE},
        {R"(type="ALBUM")", STICKER_MODE_FREE},  {R"(type="album ")", STICKER_MODE_FREE},
        {R"(type="free")", STICKER_MODE_FREE},   {"", STICKER_MODE_FREE},
    };
    // The comparison is exact: another case or a trailing blank already gives free mode, as does a
    // missing type.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.attribute);
        pugi::xml_document document =
            parse(std::string(R"(<data><livelli><livello key="1" filename="land" )") + test.attribute +
                  R"(><figura filename="one"/></livello></livelli></data>)");
        StickersLevel level;
        ASSERT_TRUE(level.load(document, 1));
        EXPECT_EQ(level.getMode(), test.mode);
    }
}

TEST_F(StickersLevelTest, NoLevelOfTheKeyIsReported) {
    // In turn the documents lack the list, the entries in it and the wanted key; all three make
    // load return false.
    for (const char* text : {"<data/>", "<data><livelli/></data>",
                             R"(<data><livelli><livello key="4" filename="land"/></livelli></data>)"}) {
        SCOPED_TRACE(text);
        StickersLevel level;
        EXPECT_FALSE(level.load(parse(text), 3));
    }
    StickersLevel empty;
    // A level without pieces is still a level, so loading succeeds and the list stays empty.
    EXPECT_TRUE(empty.load(parse(R"(<data><livelli><livello key="3" filename="land"/></livelli></data>)"), 3));
    EXPECT_TRUE(empty.getPieces().empty());
}

TEST_F(StickersLevelTest, APieceSnapsBelowNinePercentOfTheWindowHeightOnly) {
    Sticker* piece = Sticker::create("one.png");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getPriorityTouch(), Sticker::kPriorityTouch);
    EXPECT_FALSE(piece->getNotPassThrough());
    EXPECT_FALSE(piece->getDiscardTouchOnAlphaChannel());
    EXPECT_EQ(piece->getScale(), 1.0f);
    // Here the target is in window pixels, not the fraction that loading stores, because it is
    // compared with the piece's position.
    piece->setFinalPosition(eng::Vec2(50, 50));
    const struct {
        eng::Vec2 position;
        bool hits;
    } cases[] = {
        {{59, 50}, false}, {{58.99f, 50}, true}, {{50, 41}, false}, {{50, 41.01f}, true}, {{50, 50}, true},
        {{56, 56}, true},  {{57, 57}, false},
    };
    for (const auto& test : cases) {
        piece->setPosition(test.position);
        EXPECT_EQ(piece->HitFinalPosition(), test.hits) << test.position.x << ", " << test.position.y;
    }
    EXPECT_EQ(Sticker::create("absent.png"), nullptr);
    // The cast picks the texture overload, which a bare nullptr would not name clearly.
    EXPECT_EQ(Sticker::create(static_cast<eng::Texture2D*>(nullptr)), nullptr);
}

}  // namespace

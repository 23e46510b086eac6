// The memory game's grids, deal, refusals and the timings of pairs and misses, on the simulated clock.
#include <gtest/gtest.h>

#include <map>

#include "tests/game/memory/MemorySceneFixture.h"

namespace memory_test {
namespace {

using Sounds = std::vector<std::string>;

TEST_F(MemorySceneTest, EachLevelDealsItsGridWithEveryPictureOfItsSetTwice) {
    struct Case {
        int difficulty;  // as the menu leaves it; 0 (never chosen) and others play as 1
        int rows;
        int columns;
        const char* cardSet;
    };
    // The rows 0 and 9 pin the fallback: a level outside 1 to 4 gets the 2 x 3 grid and card set
    // of level 1.
    const Case cases[] = {{0, 2, 3, "card1"}, {1, 2, 3, "card1"}, {2, 3, 4, "card2"},
                          {3, 4, 6, "card3"}, {4, 5, 6, "card4"}, {9, 2, 3, "card1"}};
    for (int players : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("level " + std::to_string(c.difficulty) + ", players " + std::to_string(players));
            MemoryScene* memory = start(c.difficulty, players);
            ASSERT_NE(memory, nullptr);
            EXPECT_EQ(memory->getRows(), c.rows);
            EXPECT_EQ(memory->getColumns(), c.columns);
            EXPECT_EQ(memory->getCardSetName(), c.cardSet);
            // The reference belongs to the running page and is good only until the next start
            // replaces that page.
            const std::vector<Card*>& cards = memory->getCards();
            ASSERT_EQ(cards.size(), static_cast<size_t>(c.rows * c.columns));
            std::map<int, int> perPicture;
            for (size_t i = 0; i < cards.size(); ++i) {
                ++perPicture[cards[i]->getCardType()];
                // Tags count from 1 in the order of the card list, so the card at index 0 has tag
                // 1.
                EXPECT_EQ(cards[i]->getTag(), static_cast<int>(i) + 1);
                EXPECT_EQ(cards[i]->getState(), CARD_COVERED);
                EXPECT_EQ(cards[i]->getfilename(), std::string(c.cardSet) + ".png");
            }
            // Together with the count of 2 below this rules out a picture used for two pairs:
            // level 4 has 30 cards and must show 15 different pictures.
            EXPECT_EQ(perPicture.size(), cards.size() / 2);
            for (auto [picture, count] : perPicture) {
                EXPECT_GE(picture, 1);
                EXPECT_LE(picture, MemoryScene::kPictureCount);
                EXPECT_EQ(count, 2) << "picture " << picture;
            }

            // Once dealt, every card lies whole inside the window and no two overlap.
            wait(kDealSeconds);
            for (size_t i = 0; i < cards.size(); ++i) {
                eng::Rect box = cards[i]->getBoundingBox();
                EXPECT_GE(box.getMinX(), 0);
                EXPECT_GE(box.getMinY(), 0);
                EXPECT_LE(box.getMaxX(), kWidth);
                EXPECT_LE(box.getMaxY(), kHeight);
                for (size_t j = 0; j < i; ++j) {
                    eng::Rect other = cards[j]->getBoundingBox();
                    // Two boxes are apart when they are separated along at least one axis; edges
                    // that just touch count as apart.
                    bool apart = box.getMaxX() <= other.getMinX() || other.getMaxX() <= box.getMinX() ||
                                 box.getMaxY() <= other.getMinY() || other.getMaxY() <= box.getMinY();
                    EXPECT_TRUE(apart) << "cards " << i << " and " << j;
                }
            }
            EXPECT_EQ(memory->getGameState(), GAME_READY);
            EXPECT_FALSE(memory->isAnimating());
        }
    }
}

// A window's frames are uneven: one long frame (a picture decoded, a busy machine) must not leave the
// dealt cards off their places, in the first deal and in the one the redo button starts.
TEST_F(MemorySceneTest, UnevenFramesDealEveryCardOntoTheGrid) {
    using Places = std::multiset<std::pair<long, long>>;
    // Collects the places without saying which card lies where, because each deal may put the
    // pictures elsewhere. Positions are rounded to hundredths, so tiny float differences between
    // two runs do not matter, and a multiset still notices two cards on one spot.
    auto places = [](const MemoryScene* memory) {
        Places at;
        for (const Card* card : memory->getCards()) {
            at.insert({std::lround(card->getPositionX() * 100), std::lround(card->getPositionY() * 100)});
        }
        return at;
    };
    // Drives the main loop directly, since it needs one frame of 0.3 s, as long as 18 normal ones,
    // among frames of 1/60 s. The loop goes on past the long frame even if the page is not
    // animating earlier, so that frame is sure to be run.
    auto dealWithLongFrameAt = [this](MemoryScene* memory, int longFrame) {
        for (int frame = 0; !(frame > longFrame && !memory->isAnimating()); ++frame) {
            eng::Director::getInstance()->mainLoop(frame == longFrame ? 0.3f : 1.0f / 60);
        }
        wait(1.0);  // the last moves of the deal end
    };

    // A deal in even frames gives the places that the uneven deals are compared with.
    MemoryScene* memory = start(3, 1);
    wait(kDealSeconds + 1.0);
    const Places grid = places(memory);
    // Counted in normal frames, these fall at the very start, at 27 / 60 = 0.45 s, and at 96 / 60
    // = 1.6 s, where the second part of the deal begins.
    for (int longFrame : {0, 27, 96}) {
        SCOPED_TRACE("long frame " + std::to_string(longFrame));
        memory = start(3, 1);
        dealWithLongFrameAt(memory, longFrame);
        EXPECT_EQ(places(memory), grid);
        // The handler is called directly because the button is still hidden in an unfinished game
        // and could not be tapped.
        memory->btnRedoPressed(memory->getRedoButton());
        dealWithLongFrameAt(memory, longFrame);
        EXPECT_EQ(places(memory), grid) << "after the redo button";
    }
}

TEST_F(MemorySceneTest, TheStartIsReportedWithTheLevelAndThePlayers) {
    start(3, 2);
    using Event = testing_support::RecordingBridge::Event;
    // Comparing the whole list also shows that starting reports nothing else. The level is sent as
    // text, the number of players as a number.
    EXPECT_EQ(bridge.events(), (std::vector<Event>{{"Start", "Memory", "3", 2}}));
}

TEST_F(MemorySceneTest, CardsAreRefusedWhileTheDealRunsAndTakenAfterIt) {
    MemoryScene* memory = start(2, 1);
    wait(0.2);
    EXPECT_TRUE(memory->isAnimating());
    Card* card = memory->getCards()[0];
    tapOn(card);
    EXPECT_EQ(card->getState(), CARD_COVERED);
    // With the 0.2 s before, the second tap comes 2.2 s into a deal of 2.8 s.
    wait(2.0);
    tapOn(card);
    EXPECT_EQ(card->getState(), CARD_COVERED) << "still dealing";

    ASSERT_NE(framesUntil([memory] { return !memory->isAnimating(); }), -1);
    wait(0.85);  // the last moves of the deal end
    tapOn(card);
    // The state changes with the tap itself; the card is face up within 0.35 s, and the scale is
    // compared only after another 0.3 s, when the turn has settled.
    EXPECT_EQ(card->getState(), CARD_TURNING);
    EXPECT_EQ(memory->getGameState(), GAME_ONE_UP);
    wait(0.35);
    EXPECT_EQ(card->getState(), CARD_FACE_UP);
    wait(0.3);
    EXPECT_FLOAT_EQ(card->getScaleX(), -card->getScaleY()) << "the face shows mirrored";
}

TEST_F(MemorySceneTest, TheSameCardTwiceAThirdCardAndAnUncoveredCardAreRefused) {
    MemoryScene* memory = start(2, 1);
    wait(kDealSeconds);
    // Two different pictures are chosen so that the later steps go through a miss and both cards
    // are covered again.
    auto [first, second] = coveredMiss();
    tapOn(first);
    tapOn(first);
    EXPECT_EQ(memory->getGameState(), GAME_ONE_UP) << "the second tap on the same card does nothing";

    tapOn(second);
    EXPECT_EQ(memory->getGameState(), GAME_TWO_UP);
    Card* third = nullptr;
    // Any card still covered will do; the last one found is used.
    for (Card* card : memory->getCards()) {
        if (covered(card)) third = card;
    }
    ASSERT_NE(third, nullptr);
    tapOn(third);
    EXPECT_EQ(third->getState(), CARD_COVERED) << "a third card while two are turning";

    // After a pair, its cards stay up and cannot be taken again.
    wait(2.0);
    // The two seconds before are longer than the 1.6 s a wrong pair needs to be covered again, so
    // every card can be chosen here.
    auto [a, b] = coveredPair();
    turnTwo(a, b);
    ASSERT_NE(framesUntil([memory] { return memory->getGameState() == GAME_READY; }), -1);
    tapOn(a);
    EXPECT_EQ(a->getState(), CARD_MATCHED);
    // Still ready, not one card up: the refused tap has not begun a new try.
    EXPECT_EQ(memory->getGameState(), GAME_READY);
}

TEST_F(MemorySceneTest, APairStaysUpAndTheNextTryWaitsThreeQuartersOfASecond) {
    for (int players : {1, 2}) {
        SCOPED_TRACE("players " + std::to_string(players));
        MemoryScene* memory = start(2, players);
        wait(kDealSeconds);
        // Empties the log, so that only the effects of this try are counted below.
        sounds->take();
        auto [a, b] = coveredPair();
        turnTwo(a, b);
        // turnTwo returns on the very frame of the check, so the 45 frames below are counted from
        // it: 0.75 s at 60 frames a second.
        EXPECT_EQ(memory->getGameState(), GAME_CHECKING);
        EXPECT_EQ(a->getState(), CARD_MATCHED);
        EXPECT_EQ(b->getState(), CARD_MATCHED);
        EXPECT_EQ(framesUntil([memory] { return memory->getGameState() == GAME_READY; }), 45);
        EXPECT_EQ(memory->getCurrentPlayer(), 1) << "a pair keeps the turn";
        if (players == 2) {
            EXPECT_EQ(memory->getScore(1), 1);
            EXPECT_EQ(memory->getScore(2), 0);
            EXPECT_EQ(memory->getScoreText(1), "1");
            EXPECT_EQ(memory->getScoreText(2), "0");
        }
        Sounds played = sounds->take();
        ASSERT_EQ(played.size(), 3u);
        EXPECT_EQ(played[0], "flipcard.mp3");
        EXPECT_EQ(played[1], "flipcard.mp3");
        // The praise is one of three sounds, so any of them is accepted.
        EXPECT_TRUE(played[2] == "memory_ok_1.mp3" || played[2] == "memory_ok_2.mp3" || played[2] == "memory_ok_3.mp3")
            << played[2];
    }
}

TEST_F(MemorySceneTest, AMissWithOnePlayerLetsTheNextCardBeTakenWhileTheWrongPairStillShows) {
    MemoryScene* memory = start(2, 1);
    wait(kDealSeconds);
    sounds->take();
    auto [a, b] = coveredMiss();
    turnTwo(a, b);
    EXPECT_EQ(memory->getGameState(), GAME_CHECKING);
    EXPECT_EQ(framesUntil([memory] { return memory->getGameState() == GAME_READY; }), 27);  // 0.45 s
    // Input is open again while the wrong cards are still up, so the game state alone does not
    // tell that all unmatched cards are covered.
    EXPECT_EQ(a->getState(), CARD_FACE_UP);
    EXPECT_EQ(b->getState(), CARD_FACE_UP);
    EXPECT_EQ(sounds->take(), (Sounds{"flipcard.mp3", "flipcard.mp3", "memory_error.mp3"}));

    Card* next = nullptr;
    for (Card* card : memory->getCards()) {
        if (covered(card)) next = card;
    }
    // Taken during the wobble of the wrong pair, this card must not keep the two from turning
    // back.
    tapOn(next);
    EXPECT_EQ(next->getState(), CARD_TURNING);
    // Both wobble, then turn back: covered 1.6 s after the check.
    ASSERT_NE(framesUntil([a = a, b = b] { return covered(a) && covered(b); }), -1);
    // Two more frames let the turn-back finish before the rotation is compared exactly with 0.
    step(2);
    EXPECT_EQ(a->getRotation(), 0);
    EXPECT_GT(a->getScaleX(), 0) << "back to its unmirrored side";
}

TEST_F(MemorySceneTest, WrongCardsAreCoveredAgainOnePointSixSecondsAfterTheCheck) {
    MemoryScene* memory = start(1, 1);
    wait(kDealSeconds);
    auto [a, b] = coveredMiss();
    turnTwo(a, b);
    // 1.6 s: the wobble starts with the check's frame, the turn-back a second later.
    EXPECT_NEAR(framesUntil([a = a, b = b] { return covered(a) && covered(b); }), 96, 1);
    // With one player a miss leaves the turn where it is.
    EXPECT_EQ(memory->getCurrentPlayer(), 1);
}

TEST_F(MemorySceneTest, AMissWithTwoPlayersPassesTheTurnWithItsSound) {
    MemoryScene* memory = start(2, 2);
    wait(kDealSeconds);
    sounds->take();
    auto [a, b] = coveredMiss();
    turnTwo(a, b);
    EXPECT_EQ(framesUntil([memory] { return memory->getCurrentPlayer() == 2; }), 6);  // 0.1 s
    EXPECT_EQ(memory->getGameState(), GAME_CHECKING);
    // Six more frames make 0.2 s from check to next try, shorter than the 0.45 s after a miss with
    // one player.
    EXPECT_EQ(framesUntil([memory] { return memory->getGameState() == GAME_READY; }), 6);
    EXPECT_EQ(sounds->take(), (Sounds{"flipcard.mp3", "flipcard.mp3", "memory_error.mp3", "cambioTurno.mp3"}));

    // The second player's pair counts for them; the next miss gives the turn back.
    wait(1.6);
    // By now 12 + 96 frames have gone by since the check, so the wrong cards are covered again and
    // findPair can choose from the whole grid.
    findPair();
    EXPECT_EQ(memory->getScore(2), 1);
    EXPECT_EQ(memory->getScoreText(2), "1");
    EXPECT_EQ(memory->getCurrentPlayer(), 2);
    miss();
    EXPECT_EQ(memory->getCurrentPlayer(), 1);
    // Neither of player one's turns brought a pair, and the other player's point has not been
    // credited here.
    EXPECT_EQ(memory->getScore(1), 0);
}

}  // namespace
}  // namespace memory_test

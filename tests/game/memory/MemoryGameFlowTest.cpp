// Whole memory games: the end with its applause and panel, the next deal, the reports, and the ways out.
#include <gtest/gtest.h>

#include "TARVO/frame/TARVO_PauseBox.h"
#include "TARVO/touch/TARVO_Button.h"
#include "TARVO/touch/TARVO_ButtonDoubleConfirm.h"
#include "game/menu/MenuScene.h"
#include "tests/game/memory/MemorySceneFixture.h"

namespace memory_test {
namespace {

using Event = testing_support::RecordingBridge::Event;
constexpr int kPausePanelTag = 3221;

// Adds what whole games need to the fixture: playing on until no pair is left, and recognising the
// page that a way out leads to.
class MemoryGameFlowTest : public MemorySceneTest {
protected:
    // Finds every pair left; returns when the game is over.
    void playToTheEnd() {
        // The assertions in findPair only return from findPair itself, so the failure has to be
        // checked here; without that check a failed search would repeat forever, as the game would
        // never finish.
        while (!isOver()) {
            findPair();
            if (HasFatalFailure()) return;
        }
    }
    // The menu runs and its Memory page came in.
    static bool onTheMenusMemoryPage() {
        // Both menu states count because the page may still be coming in when the test looks. The
        // child count is checked before the first child is read, so an empty scene gives false.
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        auto* menu = running != nullptr && running->getChildrenCount() == 1
                         ? dynamic_cast<MenuScene*>(running->getChildren()[0])
                         : nullptr;
        return menu != nullptr && (menu->getMenuState() == MENU_MEMORY_IN || menu->getMenuState() == MENU_MEMORY);
    }
    // Full opacity is required too, so a panel that is visible but still fading in does not count
    // as shown.
    static bool shown(const eng::Node* node) { return node != nullptr && node->isVisible() && node->getOpacity() == 255; }
};

TEST_F(MemoryGameFlowTest, AOnePlayerGameEndsWithApplauseAndTheRedoButtonThatDealsAgain) {
    // Level 1 is a 2 x 3 grid, so three pairs end the game.
    MemoryScene* memory = start(1, 1);
    wait(kDealSeconds);
    playToTheEnd();
    EXPECT_EQ(sounds->take().back(), "applausi.mp3");
    EXPECT_FALSE(memory->getRedoButton()->isVisible());
    // The button is checked hidden when the applause starts and shown after 2.0 + 0.6 s, which is
    // 120 + 36 frames.
    wait(2.0);
    wait(0.6);
    EXPECT_TRUE(shown(memory->getRedoButton()));
    EXPECT_EQ(bridge.events().back(), (Event{"End", "Memory", "1", 1}));

    tapOn(memory->getRedoButton());
    EXPECT_TRUE(memory->isAnimating());
    EXPECT_EQ(sounds->take().front(), "space_click.mp3");
    wait(1.0);
    for (Card* card : memory->getCards()) EXPECT_EQ(card->getState(), CARD_COVERED);
    EXPECT_FALSE(memory->getRedoButton()->isVisible());
    // One second into the new deal the cards are covered but the page is still animating, so a
    // covered card alone is not enough for a tap to be taken.
    tapOn(memory->getCards()[0]);
    EXPECT_EQ(memory->getCards()[0]->getState(), CARD_COVERED) << "refused during the new deal";
    ASSERT_NE(framesUntil([memory] { return !memory->isAnimating(); }), -1);
    EXPECT_EQ(memory->getGameState(), GAME_READY);
}

// Both games are played on one page, the second started by its redo button, so the report must be
// held back per scene and not per game.
TEST_F(MemoryGameFlowTest, OnlyTheFirstGameOfASceneReportsItsEnd) {
    MemoryScene* memory = start(1, 1);
    for (int game = 0; game < 2; ++game) {
        wait(kDealSeconds);
        playToTheEnd();
        wait(2.6);
        tapOn(memory->getRedoButton());
    }
    int ends = 0;
    // The comparison adds 1 for an end report and 0 for others, such as the start report.
    for (const Event& event : bridge.events()) ends += event.category == "End";
    EXPECT_EQ(ends, 1);
}

TEST_F(MemoryGameFlowTest, TheBetterPlayerWinsTheirPanel) {
    for (int winner : {1, 2}) {
        SCOPED_TRACE("winner " + std::to_string(winner));
        MemoryScene* memory = start(1, 2);
        wait(kDealSeconds);
        // A pair keeps the turn, so without a miss player one takes all three pairs. One miss
        // first hands the turn to player two, who then takes all three.
        if (winner == 2) miss();
        playToTheEnd();
        wait(2.6);
        EXPECT_EQ(memory->getScore(winner), 3);
        EXPECT_EQ(shown(memory->getPanelPlayer1Win()), winner == 1);
        EXPECT_EQ(shown(memory->getPanelPlayer2Win()), winner == 2);
        EXPECT_FALSE(memory->getPanelDraw()->isVisible());
        EXPECT_FALSE(memory->getRedoButton()->isVisible());
    }
}

TEST_F(MemoryGameFlowTest, EqualScoresShowTheDrawPanelWhichDealsAGameForPlayerOneWithScoresAtZero) {
    MemoryScene* memory = start(2, 2);
    wait(kDealSeconds);
    // Level 2 has twelve cards, so six pairs: player one finds three, the miss passes the turn,
    // and player two finds the other three, giving 3 to 3.
    for (int pair = 0; pair < 3; ++pair) findPair();
    miss();
    EXPECT_EQ(memory->getCurrentPlayer(), 2);
    playToTheEnd();
    EXPECT_EQ(memory->getScore(1), 3);
    EXPECT_EQ(memory->getScore(2), 3);
    wait(2.6);
    EXPECT_TRUE(shown(memory->getPanelDraw()));
    EXPECT_EQ(bridge.events().back(), (Event{"End", "Memory", "2", 2}));

    // The panel itself is the button. Scores, their texts and the turn are reset by the tap at
    // once, while the panel is only checked to be gone when the deal has ended.
    tapOn(memory->getPanelDraw());
    EXPECT_EQ(memory->getScore(1), 0);
    EXPECT_EQ(memory->getScore(2), 0);
    EXPECT_EQ(memory->getScoreText(1), "0");
    EXPECT_EQ(memory->getScoreText(2), "0");
    EXPECT_EQ(memory->getCurrentPlayer(), 1);
    ASSERT_NE(framesUntil([memory] { return !memory->isAnimating(); }), -1);
    EXPECT_FALSE(memory->getPanelDraw()->isVisible());
    for (Card* card : memory->getCards()) EXPECT_EQ(card->getState(), CARD_COVERED);
    // A pair after the reset must count for player one from zero, which shows the new game really
    // plays on.
    findPair();
    EXPECT_EQ(memory->getScore(1), 1);
}

TEST_F(MemoryGameFlowTest, TheBackButtonLeadsToTheMemoryMenuPageOnTheSecondTap) {
    MemoryScene* memory = start(1, 1);
    wait(kDealSeconds);
    tapOn(memory->getBackButton());
    wait(0.5);
    EXPECT_EQ(scene(), memory) << "one tap only arms it";
    // The second tap comes half a second after the first, while the button is still armed. From
    // then on the memory page is on its way out, so its pointer is not used again.
    tapOn(memory->getBackButton());
    wait(2.5);
    EXPECT_EQ(scene(), nullptr);
    EXPECT_TRUE(onTheMenusMemoryPage());
}

TEST_F(MemoryGameFlowTest, TheBackKeyOpensThePausePanelWhoseBackLeadsToTheMemoryMenuPage) {
    MemoryScene* memory = start(1, 1);
    wait(kDealSeconds);
    app.keyBack();
    wait(1.2);
    eng::Node* pause = memory->getChildByTag(kPausePanelTag);
    ASSERT_NE(pause, nullptr);
    auto* box = dynamic_cast<TARVO_PauseBox*>(pause);
    ASSERT_NE(box, nullptr);
    // One tap is enough here, unlike on the page's own back button.
    tapOn(box->getBackButton());
    wait(2.5);
    EXPECT_EQ(scene(), nullptr);
    EXPECT_TRUE(onTheMenusMemoryPage());
}

// A window draws only what changes: the dealt grid waiting for a tap is still, the winner's rays turn every
// frame, and once the next deal has put them away the grid is still again.
TEST_F(MemoryGameFlowTest, AGridAtRestDrawsNothingAndOnlyTheWinnersRaysKeepDrawing) {
    MemoryScene* memory = start(1, 1);
    wait(kDealSeconds);
    // No card is touched meanwhile, so even one frame drawn would mean something on the resting
    // page still changes.
    EXPECT_EQ(app.framesDrawnIn(2), 0);
    playToTheEnd();
    wait(3);
    EXPECT_EQ(app.framesDrawnIn(1), 60) << "the rays turn";
    tapOn(memory->getRedoButton());
    ASSERT_NE(framesUntil([memory] { return !memory->isAnimating(); }), -1);
    // The page stops being animating slightly before the last card moves end; the extra second
    // keeps those moves out of the count below.
    wait(1);
    EXPECT_EQ(app.framesDrawnIn(2), 0) << "hidden rays stopped turning";
}

}  // namespace
}  // namespace memory_test

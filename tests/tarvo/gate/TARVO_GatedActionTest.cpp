// A grown-up's action behind the gate, opened over the running page (the kiosk's quit and F11).
#include "TARVO/gate/TARVO_GatedAction.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "TARVO/gate/TARVO_KidsControlPopUp.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "tests/tarvo/frame/TARVO_PanelLayerTestSupport.h"

namespace {

// Gives each test a fresh panel fixture; the popup is found among the children of its host node
// and the action is watched through a captured local.
class TARVO_GatedActionTest : public ::testing::Test, public panel_test::PanelFixture {
protected:
    // A fixed seed makes the numbers drawn from std::rand repeat from run to run.
    TARVO_GatedActionTest() { std::srand(5); }

    // Looks the popup up afresh on each call, so null means that no gate is open.
    TARVO_KidsControlPopUp* gate() {
        return dynamic_cast<TARVO_KidsControlPopUp*>(host->getChildByTag(TARVO_KidsControlPopUp::kTag));
    }
    // Reads the sum from the label and taps the child whose tag is the chosen number. A wrong
    // answer is 1, or 2 when the sum itself is 1: "3 + 4 =" gives 7 or 1.
    void answer(TARVO_KidsControlPopUp* popup, bool rightly) {
        int first = 0, second = 0;
        ASSERT_EQ(std::sscanf(popup->getSumLabel()->getString().c_str(), "%d + %d =", &first, &second), 2);
        const int number = rightly ? first + second : (first + second == 1 ? 2 : 1);
        tapOn(popup->getPanel()->getChildByTag(number));
    }
};

TEST_F(TARVO_GatedActionTest, TheActionRunsOnceOnTheRightAnswerOverTheRunningPage) {
    int runs = 0;
    ASSERT_TRUE(TARVO_GatedAction::open([&runs] { ++runs; }));
    TARVO_KidsControlPopUp* popup = gate();
    ASSERT_NE(popup, nullptr) << "the gate opens over the running scene's page";
    // Adding 10 instead of 1 would show in the count if the refused action ever ran.
    EXPECT_FALSE(TARVO_GatedAction::open([&runs] { runs += 10; })) << "one gate at a time";
    harness.advance(1.1);
    answer(popup, false);
    harness.advance(1);
    EXPECT_EQ(runs, 0) << "a wrong answer runs nothing";
    answer(popup, true);
    EXPECT_EQ(runs, 1);
    harness.advance(0.5);
    EXPECT_EQ(gate(), nullptr) << "the gate closed";
    EXPECT_EQ(runs, 1);
}

TEST_F(TARVO_GatedActionTest, ClosingTheGateRunsNothing) {
    bool ran = false;
    ASSERT_TRUE(TARVO_GatedAction::open([&ran] { ran = true; }, host));
    harness.advance(1.1);
    ASSERT_NE(gate(), nullptr);
    gate()->runCloseAnimationAndRemove();
    harness.advance(0.5);
    EXPECT_EQ(gate(), nullptr);
    EXPECT_FALSE(ran);
}

}  // namespace

/*
 * Checks a button that needs two taps within a time window before it tells its owner. A table of
 * event strings drives the press, release, cancel and timeout handlers directly and compares
 * state, opacity, scale and sounds. The remaining tests send real touches through the scene and
 * let the clock run, which covers the length of the window and the position of the finger. Both
 * kinds read the shared call log and sound log, and each read empties them.
 */
#include "TARVO/touch/TARVO_ButtonDoubleConfirm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/tarvo/touch/TARVO_ButtonTestScene.h"

namespace {

using button_test::Log;
using button_test::Sounds;
using touch_kit_test::CallLog;
using State = TARVO_ButtonDoubleConfirm::ConfirmState;

constexpr char kPress[] = "space_click_1.mp3";
constexpr char kRelease[] = "space_click_2.mp3";

class ButtonDoubleConfirmTest : public button_test::ButtonTest {
protected:
    TARVO_ButtonDoubleConfirm* addBackButton(float scale = 1.0f) {
        // The scale is set before the button joins the scene, and the id becomes the number in the
        // log entry that confirms() looks for.
        TARVO_ButtonDoubleConfirm* button = TARVO_ButtonDoubleConfirm::create("small.png");
        button->setIdObject(1);
        button->setScale(scale);
        button->setSelectorDoubleConfirm(&log, eng::selector(&CallLog::released));
        return place(button, 100, 60);
    }
    // Taking the log empties it, so each call reports the confirmations since the previous call,
    // not a running total.
    int confirms() {
        Log entries = log.take();
        return static_cast<int>(std::count(entries.begin(), entries.end(), "released 1"));
    }
};

// One row: the events to feed in, then what must be observable once the last of them has been
// handled.
struct MachineCase {
    const char* events;  // P press, R release, C cancel, T end of the window
    State state;
    int confirms;
    // 100 is the dimmed look at rest, 255 the look while the button is armed.
    uint8_t opacity;
    float factor;  // of the last spring
    const char* sounds;  // 1 the press click, 2 the release click
};

// GoogleTest finds this by the argument's namespace and prints the event string for a failing row
// instead of raw bytes.
void PrintTo(const MachineCase& c, std::ostream* out) { *out << '"' << c.events << '"'; }

class ButtonDoubleConfirmMachineTest : public ButtonDoubleConfirmTest,
                                       public testing::WithParamInterface<MachineCase> {};

TEST_P(ButtonDoubleConfirmMachineTest, EveryRowOfTheTable) {
    const MachineCase& c = GetParam();
    TARVO_ButtonDoubleConfirm* button = addBackButton(0.5f);
    for (const char* event = c.events; *event != '\0'; ++event) {
        switch (*event) {
            case 'P': button->eventPressedInternal(nullptr); break;
            case 'R': button->eventReleasedInternal(nullptr); break;
            case 'C': button->eventCancelledInternal(nullptr); break;
            // Ends the window by a direct call, so the clock stands still and a row's result
            // depends on the order of events alone.
            case 'T': button->timeup(TARVO_ButtonDoubleConfirm::kConfirmWindowSeconds); break;
        }
        // Picks up sounds after each event, so that the order in the log follows the order of the
        // events.
        sounds->collect();
    }
    EXPECT_EQ(button->getConfirmState(), c.state);
    EXPECT_EQ(confirms(), c.confirms);
    EXPECT_EQ(button->getOpacity(), c.opacity);
    EXPECT_FLOAT_EQ(button->getPercScale(), c.factor);
    // Long enough for the spring to settle, yet far shorter than the four-second window, so an
    // armed button is still armed when its scale is read. For "PR" the scale ends at 0.5 * 1.1 =
    // 0.55.
    wait(0.3);
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f * c.factor) << "springs towards the rest size times the factor";
    std::string heard;
    // An unexpected sound turns into "?", which matches no row and so fails the comparison.
    for (const std::string& sound : sounds->take()) heard += sound == kPress ? "1" : sound == kRelease ? "2" : "?";
    EXPECT_EQ(heard, c.sounds);
}

// In "PRPTR" the first pair arms the button, the second press leads to PRESSED2, the timeout
// leaves that state alone, and the last release confirms once and drops to NORMAL. Repeated or
// stray events change nothing: "PP" ends like "P", "PRR" like "PR" and "R" like no event. A cancel
// counts as a release, even for confirming, as "PRPC" shows.
INSTANTIATE_TEST_SUITE_P(
    Rows, ButtonDoubleConfirmMachineTest,
    testing::Values(MachineCase{"", State::STATE_NORMAL, 0, 100, 1.0f, ""},
                    MachineCase{"P", State::STATE_PRESSED1, 0, 100, 0.95f, "1"},
                    MachineCase{"PR", State::STATE_ACTIVE, 0, 255, 1.1f, "12"},
                    MachineCase{"PC", State::STATE_ACTIVE, 0, 255, 1.1f, "12"},
                    MachineCase{"PRP", State::STATE_PRESSED2, 0, 255, 1.05f, "121"},
                    MachineCase{"PRPR", State::STATE_ACTIVE, 1, 255, 1.1f, "1212"},
                    MachineCase{"PRPC", State::STATE_ACTIVE, 1, 255, 1.1f, "1212"},
                    MachineCase{"PRPTR", State::STATE_NORMAL, 1, 100, 1.0f, "1212"},
                    MachineCase{"PRT", State::STATE_NORMAL, 0, 100, 1.0f, "12"},
                    MachineCase{"T", State::STATE_NORMAL, 0, 100, 1.0f, ""},
                    MachineCase{"PT", State::STATE_PRESSED1, 0, 100, 0.95f, "1"},
                    MachineCase{"PTRPR", State::STATE_ACTIVE, 1, 255, 1.1f, "1212"},
                    MachineCase{"PP", State::STATE_PRESSED1, 0, 100, 0.95f, "1"},
                    MachineCase{"PRPP", State::STATE_PRESSED2, 0, 255, 1.05f, "121"},
                    MachineCase{"R", State::STATE_NORMAL, 0, 100, 1.0f, ""},
                    MachineCase{"C", State::STATE_NORMAL, 0, 100, 1.0f, ""},
                    MachineCase{"PRR", State::STATE_ACTIVE, 0, 255, 1.1f, "12"},
                    MachineCase{"PRPRPR", State::STATE_ACTIVE, 2, 255, 1.1f, "121212"}));

TEST_F(ButtonDoubleConfirmTest, OneTapArmsAndTheButtonDimsAgainAfterFourSeconds) {
    TARVO_ButtonDoubleConfirm* button = addBackButton();
    EXPECT_EQ(button->getOpacity(), 100);
    tap(100, 60);
    EXPECT_EQ(button->getConfirmState(), State::STATE_ACTIVE);
    EXPECT_EQ(button->getOpacity(), 255);
    // 3.9 s is just inside the window; the further 0.1 s reaches its end at 4.0 s.
    wait(3.9);
    EXPECT_EQ(button->getConfirmState(), State::STATE_ACTIVE);
    wait(0.1);
    EXPECT_EQ(button->getConfirmState(), State::STATE_NORMAL);
    EXPECT_EQ(button->getOpacity(), 100);
    wait(0.3);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    EXPECT_EQ(confirms(), 0);
    EXPECT_EQ(sounds->take(), (Sounds{kPress, kRelease}));
}

TEST_F(ButtonDoubleConfirmTest, TwoTapsWithinTheWindowConfirmOnce) {
    TARVO_ButtonDoubleConfirm* button = addBackButton();
    tap(100, 60);
    wait(3.5);
    tap(100, 60);
    EXPECT_EQ(confirms(), 1);
    EXPECT_EQ(button->getConfirmState(), State::STATE_ACTIVE);
    // 3.5 + 0.5 s makes 4 s since the first tap: confirming does not restart the window.
    wait(0.5);
    EXPECT_EQ(button->getConfirmState(), State::STATE_NORMAL) << "the window of the first tap still ends";
    EXPECT_EQ(confirms(), 0);
}

TEST_F(ButtonDoubleConfirmTest, ASecondTapHeldPastTheWindowConfirmsOnReleaseAndDims) {
    TARVO_ButtonDoubleConfirm* button = addBackButton();
    tap(100, 60);
    wait(3.0);
    press(100, 60);
    // Five seconds after the first tap the window is over, but the held press keeps its state
    // until the finger lifts.
    wait(2.0);
    EXPECT_EQ(button->getConfirmState(), State::STATE_PRESSED2);
    lift(100, 60);
    EXPECT_EQ(confirms(), 1);
    EXPECT_EQ(button->getConfirmState(), State::STATE_NORMAL);
    EXPECT_EQ(button->getOpacity(), 100);
}

TEST_F(ButtonDoubleConfirmTest, TheSecondTapConfirmsWhereverTheFingerIsLifted) {
    TARVO_ButtonDoubleConfirm* button = addBackButton();
    tap(100, 60);
    press(100, 60);
    // This point is 90 pixels across and 50 up from the press, well outside a 40-pixel picture.
    slide(190, 110);
    lift(190, 110);
    EXPECT_EQ(confirms(), 1);
    EXPECT_EQ(button->getConfirmState(), State::STATE_ACTIVE);
}

TEST_F(ButtonDoubleConfirmTest, ATapAfterTheWindowOnlyArmsAgain) {
    TARVO_ButtonDoubleConfirm* button = addBackButton();
    tap(100, 60);
    // The window has run out, so the next tap counts as a first one.
    wait(4.5);
    tap(100, 60);
    EXPECT_EQ(confirms(), 0);
    EXPECT_EQ(button->getConfirmState(), State::STATE_ACTIVE);
    tap(100, 60);
    EXPECT_EQ(confirms(), 1);
}

TEST_F(ButtonDoubleConfirmTest, RestSizeIsTakenAtTheFirstPressAndKeptForLife) {
    TARVO_ButtonDoubleConfirm* button = addBackButton(0.4f);
    tap(100, 60);
    wait(0.3);
    // 0.4 at rest times the armed factor 1.1.
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.44f);
    button->setScale(2);  // the owner rescales it meanwhile
    // The window ends during this wait, and the button springs back to the 0.4 noted at the first
    // press, not to the owner's 2.
    wait(4);
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.4f);
}

TEST_F(ButtonDoubleConfirmTest, OwnSoundForBothTapsAndSilenceWithNoSound) {
    TARVO_ButtonDoubleConfirm* button = addBackButton();
    button->setSoundTap("boing.mp3");
    tap(100, 60);
    // The own sound replaces both the press and the release click, so one tap plays it twice.
    EXPECT_EQ(sounds->take(), (Sounds{"boing.mp3", "boing.mp3"}));
    button->setNoSound(true);
    tap(100, 60);
    EXPECT_EQ(sounds->take(), Sounds{});
    EXPECT_EQ(confirms(), 1);
}

}  // namespace

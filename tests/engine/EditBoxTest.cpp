/*
 * Drives edit boxes through the same entry points as a host: taps go through the shared touch
 * dispatcher, while typed text and keys go to static functions that pass them to whichever box has
 * the focus. That focus is shared by all boxes, so one box gaining it takes it from another. A
 * recording delegate logs the callbacks, which lets the tests check their order and also that
 * nothing was reported. The later tests look at the label and at drawn pixels.
 */
#include "engine/text/EditBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/time/Director.h"
#include "tests/harness/HeadlessCanvas.h"

namespace {

using eng::EditBox;
using eng::EditBoxDelegate;
using Code = eng::EventTouch::EventCode;
using Key = eng::EditBox::Key;

// An absolute path, so the drawing test depends on this font being installed on the machine.
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Logs each callback as a line of text. Any end action other than kReturn is logged as "ended
// unknown".
class RecordingDelegate : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("began"); }
    void editBoxEditingDidEndWithAction(EditBox*, EndAction action) override {
        log.push_back(action == EndAction::kReturn ? "ended return" : "ended unknown");
    }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back("changed " + text); }
    void editBoxReturn(EditBox* box) override {
        log.push_back("return");
        // Runs after the line is logged, so the hook is free to remove the box.
        if (onReturn) onReturn(box);
    }

    // Hands over the log and leaves it empty, so each check sees only what happened since the one
    // before.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    std::function<void(EditBox*)> onReturn;
};

using Log = std::vector<std::string>;

class EditBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        // create gives an autoreleased scene, so the fixture takes a reference of its own and
        // gives it back in TearDown.
        scene->retain();
        // The Director does not run this scene, so it is entered by hand. This comes before addBox
        // so that boxes join a scene that is already active.
        scene->onEnter();
        box = addBox(100, 100, &recorder);
    }

    void TearDown() override {
        scene->onExit();
        scene->release();
        // Frees what the test left in the pool now, while the recorder that the box points to
        // still exists.
        eng::AutoreleasePool::shared().drain();
    }

    // A 200 x 40 box with its bottom-left corner at (x, y).
    EditBox* addBox(float x, float y, EditBoxDelegate* delegate) {
        // The white background also matters to the drawing test, which looks for white pixels
        // outside the box.
        EditBox* created = EditBox::create(eng::Size(200, 40), eng::LayerColor::create(eng::Color4B(255, 255, 255, 255)));
        created->setPosition(x, y);
        created->setDelegate(delegate);
        scene->addChild(created);
        return created;
    }

    // Press and release share touch id 0 and the same point. The first box spans x 100 to 300 and
    // y 100 to 140, so (150, 120) hits it and (20, 20) misses.
    void tap(float x, float y) {
        dispatcher->dispatchTouches(Code::kBegan, {{0, {x, y}}});
        dispatcher->dispatchTouches(Code::kEnded, {{0, {x, y}}});
    }

    // Belongs to the shared Director and so outlives the test; listeners added to it directly must
    // be removed again.
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    eng::Scene* scene = nullptr;
    RecordingDelegate recorder;
    EditBox* box = nullptr;
};

TEST_F(EditBoxTest, TapFocusesAndTypingReachesTheFocusedBox) {
    // With no box focused the text is dropped, and false tells the host that nobody took it.
    EXPECT_FALSE(EditBox::handleTextInput("lost"));
    tap(150, 120);
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(EditBox::getFocused(), box);
    EXPECT_TRUE(EditBox::handleTextInput("ab"));
    EXPECT_TRUE(EditBox::handleTextInput("c"));
    EXPECT_TRUE(EditBox::handleKey(Key::kBackspace));
    EXPECT_EQ(box->getText(), "ab");
    EXPECT_EQ(recorder.take(), (Log{"began", "changed ab", "changed abc", "changed ab"}));

    EXPECT_TRUE(EditBox::handleKey(Key::kReturn));
    // The end of editing is reported before the return, and the focus is already gone afterwards:
    // later input is refused and the text stays as it was.
    EXPECT_EQ(recorder.take(), (Log{"ended return", "return"}));
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(EditBox::handleTextInput("x"));
    EXPECT_FALSE(EditBox::handleKey(Key::kBackspace));
    EXPECT_EQ(box->getText(), "ab");
}

TEST_F(EditBoxTest, TapElsewhereEndsEditingAndReachesWhatIsThere) {
    int behindTouches = 0;
    auto* behind = eng::EventListenerTouchOneByOne::create();
    // Counts the touch and claims it, since the count is above zero after the increment.
    behind->onTouchBegan = [&behindTouches](eng::Touch*, eng::Event*) { return ++behindTouches > 0; };
    // Priority 1 places this listener behind the box, so it sees only the touches that the box
    // lets through.
    dispatcher->addEventListenerWithFixedPriority(behind, 1);

    tap(150, 120);
    EXPECT_EQ(behindTouches, 0) << "a tap on the box is the box's";
    // A tap outside takes the focus away but is not swallowed: the listener behind gets it too.
    tap(20, 20);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(behindTouches, 1);
    EXPECT_EQ(recorder.take(), (Log{"began", "ended unknown"}));
    // The listener refers to a local counter, so it must not stay registered after the test.
    dispatcher->removeEventListener(behind);
}

TEST_F(EditBoxTest, BackspaceOnAnEmptyBoxChangesNothing) {
    box->openKeyboard();
    // The key counts as handled even though there is nothing to delete, but no change is reported.
    EXPECT_TRUE(EditBox::handleKey(Key::kBackspace));
    EXPECT_EQ(recorder.take(), (Log{"began"}));
    EXPECT_TRUE(EditBox::handleTextInput("日本"));
    // Each of these characters takes three bytes in UTF-8; one backspace has to remove all three,
    // or broken text would remain.
    EXPECT_TRUE(EditBox::handleKey(Key::kBackspace));
    EXPECT_EQ(box->getText(), "日");
}

TEST_F(EditBoxTest, MaxLengthCountsCharactersNotBytes) {
    box->setMaxLength(5);
    box->openKeyboard();
    EditBox::handleTextInput("日本語");
    // Three characters are in and four arrive, which would make seven. The input is cut to the two
    // that fit, not refused as a whole.
    EditBox::handleTextInput("テキスト");
    EXPECT_EQ(box->getText(), "日本語テキ");
    recorder.take();
    EditBox::handleTextInput("x");
    EXPECT_EQ(box->getText(), "日本語テキ");
    EXPECT_TRUE(recorder.take().empty()) << "a full box does not report a change";

    box->setText("abcdefgh");
    EXPECT_EQ(box->getText(), "abcde");
    // Lowering the limit shortens text already in the box, not just later input.
    box->setMaxLength(3);
    EXPECT_EQ(box->getText(), "abc");
    // A limit of 0 means no limit.
    box->setMaxLength(0);
    box->setText("abcdefgh");
    EXPECT_EQ(box->getText(), "abcdefgh");
}

// Control characters, including delete (0x7F), are filtered out and the rest of the same input is
// kept. If nothing remains, no change is reported.
TEST_F(EditBoxTest, TakesNoControlCharacters) {
    box->openKeyboard();
    EditBox::handleTextInput("a\nb\tc\x7F");
    EXPECT_EQ(box->getText(), "abc");
    recorder.take();
    EditBox::handleTextInput("\r\n");
    EXPECT_TRUE(recorder.take().empty());
}

// What the label must show for a given text and input flag.
struct ShownCase {
    const char* name;
    EditBox::InputFlag flag;
    const char* text;
    const char* shown;
};

class EditBoxShownTextTest : public EditBoxTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(EditBoxShownTextTest, ShowsTextOrPlaceholder) {
    const ShownCase& c = GetParam();
    box->setPlaceHolder("email");
    box->setFontColor(eng::Color3B(0, 0, 0));
    box->setPlaceholderFontColor(eng::Color3B(150, 150, 150));
    box->setInputFlag(c.flag);
    box->setText(c.text);
    EXPECT_EQ(box->getLabel()->getString(), c.shown);
    bool placeholder = std::string(c.text).empty();
    // The two colours differ in red, 150 against 0, so this one component tells which of them was
    // used.
    EXPECT_EQ(box->getLabel()->getTextColor().r, placeholder ? 150 : 0);
}

// The password row mixes characters of one, two and three bytes: six bytes in all, but three
// stars.
INSTANTIATE_TEST_SUITE_P(
    Flags, EditBoxShownTextTest,
    ::testing::Values(ShownCase{"PlaceholderWhileEmpty", EditBox::InputFlag::kNone, "", "email"},
                      ShownCase{"PlainText", EditBox::InputFlag::kNone, "me@x.org", "me@x.org"},
                      ShownCase{"SensitiveShowsTheText", EditBox::InputFlag::kSensitive, "me@x.org", "me@x.org"},
                      ShownCase{"PasswordShowsOneStarACharacter", EditBox::InputFlag::kPassword, "pä日", "***"},
                      ShownCase{"PasswordPlaceholder", EditBox::InputFlag::kPassword, "", "email"}),
    [](const ::testing::TestParamInfo<ShownCase>& entry) { return std::string(entry.param.name); });

TEST_F(EditBoxTest, OnlyOneBoxIsEditedAtATime) {
    RecordingDelegate otherRecorder;
    EditBox* other = addBox(100, 200, &otherRecorder);
    box->openKeyboard();
    // Tapping the second box, at y 200 to 240, moves the focus straight over; the first box hears
    // that its editing ended without a return.
    tap(150, 220);
    EXPECT_EQ(EditBox::getFocused(), other);
    EXPECT_EQ(recorder.take(), (Log{"began", "ended unknown"}));
    EXPECT_EQ(otherRecorder.take(), (Log{"began"}));
    EditBox::handleTextInput("x");
    EXPECT_EQ(other->getText(), "x");
    EXPECT_EQ(box->getText(), "");
    // Ends editing while otherRecorder still exists: it is a local and is gone before TearDown
    // takes the scene apart.
    other->closeKeyboard();
}

TEST_F(EditBoxTest, DisabledOrHiddenBoxesTakeNoTaps) {
    box->setEnabled(false);
    tap(150, 120);
    EXPECT_FALSE(box->isEditing());
    box->setEnabled(true);
    box->setVisible(false);
    tap(150, 120);
    EXPECT_FALSE(box->isEditing());
    box->setVisible(true);
    // The box itself is visible here; a hidden ancestor is enough to keep taps away from it.
    scene->setVisible(false);
    tap(150, 120);
    EXPECT_FALSE(box->isEditing());
    scene->setVisible(true);
    EXPECT_TRUE(recorder.take().empty());
}

// When the program itself disables, hides or removes the box, the focus is dropped without an
// "ended" callback, unlike when the user taps elsewhere.
TEST_F(EditBoxTest, DisablingHidingOrLeavingEndsEditingQuietly) {
    std::vector<std::function<void()>> endings = {
        [this] { box->setEnabled(false); },
        [this] { box->setVisible(false); },
        [this] { box->removeFromParent(); },
    };
    for (const auto& end : endings) {
        // Undoes the previous ending, so that every round starts from an enabled, visible box in
        // the scene.
        box->setEnabled(true);
        box->setVisible(true);
        if (box->getParent() == nullptr) scene->addChild(box);
        box->openKeyboard();
        ASSERT_TRUE(box->isEditing());
        end();
        EXPECT_EQ(EditBox::getFocused(), nullptr);
        EXPECT_EQ(recorder.take(), (Log{"began"}));
    }
}

TEST_F(EditBoxTest, ADelegateMayRemoveTheBoxWhenReturnIsPressed) {
    // Removes the box from inside its own callback, so the box must survive until handleKey has
    // returned.
    recorder.onReturn = [](EditBox* finished) { finished->removeFromParent(); };
    box->openKeyboard();
    EditBox::handleTextInput("a");
    EXPECT_TRUE(EditBox::handleKey(Key::kReturn));
    // Gives up the pool's reference after the scene's has gone, so `box` must not be used from
    // here on.
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(recorder.take(), (Log{"began", "changed a", "ended return", "return"}));
    EXPECT_EQ(EditBox::getFocused(), nullptr);
}

TEST_F(EditBoxTest, DrawsTextInsideTheBoxKeepingTheEndInView) {
    testing_support::HeadlessCanvas canvas(400, 300);
    box->setFont(kDejaVu, 20);
    box->setFontColor(eng::Color3B(255, 0, 0));
    // Far wider than the 200 pixel box, so part of the text has to be cut off.
    box->setText("the start of a rather long address that cannot fit@end.org");
    canvas.draw(scene);
    std::vector<uint8_t> pixels(400 * 300 * 4);
    canvas.renderer().readPixels(nullptr, 0, 0, 400, 300, pixels.data());
    // The box spans window x 100..300 and y 160..200 from the top.
    int redLeft = 400;
    // The starting values lie outside the image, so a picture with no red at all fails the checks
    // below.
    int redRight = -1;
    int drawnOutside = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            const uint8_t* p = &pixels[(y * 400 + x) * 4];
            // The loose limits also accept glyph edges that are slightly blended with the
            // background.
            bool red = p[0] > 200 && p[1] < 100;
            bool white = p[0] == 255 && p[1] == 255 && p[2] == 255;
            bool inside = x >= 100 && x < 300 && y >= 160 && y < 200;
            // Counts both spilled text and spilled background, so clipping and the box's placement
            // are checked together.
            if (!inside && (red || white)) ++drawnOutside;
            if (red) {
                redLeft = std::min(redLeft, x);
                redRight = std::max(redRight, x);
            }
        }
    }
    EXPECT_EQ(drawnOutside, 0);
    EXPECT_EQ(redLeft, 100) << "the start is cut at the box's left edge";
    // The last glyph may stop up to 16 pixels short of the right edge at x = 300.
    EXPECT_GE(redRight, 300 - 16) << "the end shows within the inset";
}

// A font that cannot be found must still leave readable text: the label switches to the system
// font, and a width above zero shows that the text was laid out.
TEST_F(EditBoxTest, AMissingFontFallsBackToTheSystemFont) {
    box->setFont("NoSuchFont.ttf", 18);
    box->setText("abc");
    EXPECT_TRUE(box->getLabel()->isSystemFont());
    EXPECT_GT(box->getLabel()->getContentSize().width, 0);
}

}  // namespace

// Message boxes in every form: buttons, the back key, auto-close with and without a second text, and the
// layer's showMessageBox.
#include "TARVO/frame/TARVO_MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TARVO/touch/TARVO_Button.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Image.h"
#include "engine/widgets/NineSliceSprite.h"
#include "tests/tarvo/frame/TARVO_PanelLayerTestSupport.h"
#include "tests/tarvo/TestScratch.h"

namespace {

using panel_test::HostLayer;
using panel_test::PanelFixture;
using Calls = std::vector<std::string>;

// The message box's picture as drawn by the asset generator.
eng::Size pictureSize() {
    // Creates a sprite to learn the size, so it needs a running harness with its search paths set.
    // A missing picture gives a zero size.
    eng::Sprite* picture = eng::Sprite::create("popupmessage.png");
    return picture != nullptr ? picture->getContentSize() : eng::Size();
}

class TARVO_MessageBoxTest : public ::testing::Test, public PanelFixture {
protected:
    // Sets the recording selector before the box is added, so each close leaves an entry in
    // host->calls, then lets 1.1 seconds pass for the opening. A test that reads the box after it
    // has closed must hold a reference of its own.
    TARVO_MessageBox* show(TARVO_MessageBox* box) {
        box->setClosePanelSelector(host, eng::selector(&HostLayer::record));
        host->addChild(box, TARVO_MessageBox::kZOrder);
        harness.advance(1.1);
        return box;
    }
    // A box counts as showing for as long as it has a parent, including the time it takes to drop
    // away. The pointer must still be alive.
    bool showing(const TARVO_MessageBox* box) const { return box->getParent() != nullptr; }
};

TEST_F(TARVO_MessageBoxTest, PlainBoxHasNoButtonAndIgnoresTheBackKey) {
    TARVO_MessageBox* box = TARVO_MessageBox::create("Hello", "popupmessage.png", 40);
    ASSERT_NE(box, nullptr);
    // Closing removes the box from the host, which could free it. This reference keeps the later
    // checks valid and is given back at the end.
    box->retain();
    show(box);
    EXPECT_EQ(box->getTag(), TARVO_MessageBox::kTag);
    EXPECT_EQ(box->getYesButton(), nullptr);
    const eng::Size picture = pictureSize();
    // The box grows by what the label needs beyond 36 units: a label 36 tall leaves the picture's
    // own height, one 100 tall adds 64.
    EXPECT_FLOAT_EQ(box->getBox()->getContentSize().height,
                    picture.height + box->getLabel()->getContentSize().height - 36);
    // The 40 passed to create is a percentage of the window's width. In a window 1000 wide, a
    // picture 500 wide would be scaled by 0.8.
    EXPECT_FLOAT_EQ(box->getBox()->getScale(), 0.4f * kWidth / picture.width);
    EXPECT_EQ(box->getBox()->getPosition(), eng::Vec2(kWidth / 2.0f, kHeight / 2.0f));
    harness.keyBack();
    harness.advance(0.5);
    EXPECT_TRUE(showing(box));
    EXPECT_EQ(host->backKeys, 0) << "the box holds the back key";
    box->runCloseAnimationAndRemove();
    harness.advance(0.4);
    EXPECT_FALSE(showing(box));
    // The host gets the back key again only once the box is gone; until then the box holds it even
    // though it does nothing with it.
    EXPECT_TRUE(host->isKeyBackButtonEnabled());
    box->release();
}

// A 300 x 120 picture of 3 x 3 cells, 100 x 40 each, every cell its own colour; rows from the top.
constexpr int kCellWidth = 100;
constexpr int kCellHeight = 40;
// Indexed by row, then column, with row 0 at the top. All nine colours differ and are opaque, so
// one pixel read from the screen names its cell without any blending.
const eng::Color4B kCells[3][3] = {
    {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
    {{255, 255, 0, 255}, {255, 0, 255, 255}, {0, 255, 255, 255}},
    {{255, 128, 0, 255}, {128, 0, 0, 255}, {0, 128, 0, 255}},
};

// Writes the cell picture as "cells.png" into a fresh folder, returned.
std::string writeCellPicture() {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 3 * kCellHeight; ++y) {
        for (int x = 0; x < 3 * kCellWidth; ++x) {
            // Integer division finds the cell: pixel (250, 79) lies in column 2 and row 1.
            const eng::Color4B& c = kCells[y / kCellHeight][x / kCellWidth];
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    eng::Image picture;
    picture.initWithRawData(rgba.data(), rgba.size(), 3 * kCellWidth, 3 * kCellHeight, true);
    std::string folder = testing_support::testScratchDir("pictures");
    picture.saveToFile(folder + "/cells.png");
    return folder;
}

TEST_F(TARVO_MessageBoxTest, BoxGrowsWithItsTextWhileTheCornersKeepTheirSize) {
    // The folder with the cell picture comes first, and the assets stay in the list so that
    // whatever else the box loads is still found.
    eng::FileUtils::getInstance()->setSearchPaths({writeCellPicture(), PEBBLETON_ASSETS_DIR});
    TARVO_MessageBox* box = TARVO_MessageBox::create("one\ntwo\nthree", "cells.png", 40);
    ASSERT_NE(box, nullptr);
    box->retain();
    show(box);
    eng::NineSliceSprite* background = box->getBox();
    float height = background->getContentSize().height;
    // The probes need this much growth. At 1.5 times the height, a plainly stretched corner row
    // would be 60 tall and would still cover the probe at 50, giving the wrong colour there; with
    // less growth it could pass unnoticed.
    ASSERT_GT(height, 3 * kCellHeight * 1.5f) << "three lines make the box half as tall again as its picture";

    // Ten units inside and outside the corner rows, from the bottom and from the top; a plainly stretched
    // picture would still show its corners at the outer probes.
    struct Probe {
        // A point in the box's own units, counted from its lower left corner, and the cell of the
        // picture expected there.
        float x;
        float y;
        int row;
        int column;
    };
    // Gives 30 and 50, either side of the 40 units a corner row must keep. Because y counts
    // upward, a probe at 30 falls into row 2, the bottom one, and one at height - 30 into row 0.
    const float in = kCellHeight - 10;
    const float out = kCellHeight + 10;
    for (const Probe& p : {Probe{20, in, 2, 0}, Probe{280, in, 2, 2}, Probe{20, height - in, 0, 0},
                           Probe{280, height - in, 0, 2}, Probe{20, out, 1, 0}, Probe{280, out, 1, 2},
                           Probe{20, height - out, 1, 0}, Probe{280, height - out, 1, 2},
                           Probe{150, in, 2, 1}, Probe{150, height - in, 0, 1}}) {
        eng::Vec2 world = background->convertToWorldSpace(eng::Vec2(p.x, p.y));
        // The conversion to world space takes in the box's scale and position. Pixels count from
        // the top of the window, so y is turned round here.
        eng::Color4B seen = harness.pixelAt(static_cast<int>(std::floor(world.x)),
                                            static_cast<int>(std::floor(kHeight - world.y)));
        const eng::Color4B& expected = kCells[p.row][p.column];
        EXPECT_TRUE(seen == expected) << "at (" << p.x << ", " << p.y << ") of a box " << height << " tall: ("
                                      << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b) << ")";
    }
    box->release();
}

// A null yesImage selects the form of create without buttons.
struct TextPlaceCase {
    const char* yesImage;
    float textX;  // percentages of the box
    float textY;
};

// Found by GoogleTest through the argument's namespace, so it has to stay beside its type. It
// makes a failing case print its values instead of its raw bytes.
void PrintTo(const TextPlaceCase& c, std::ostream* out) {
    *out << (c.yesImage != nullptr ? c.yesImage : "no button") << " at " << c.textX << "%, " << c.textY << "%";
}

class TARVO_MessageBoxTextPlaceTest : public TARVO_MessageBoxTest, public testing::WithParamInterface<TextPlaceCase> {};

TEST_P(TARVO_MessageBoxTextPlaceTest, TextSitsAtItsShareOfTheBox) {
    const TextPlaceCase& c = GetParam();
    // The box is never added to a layer: create alone has to place the text, and the checks read
    // the layout straight after it.
    TARVO_MessageBox* box = c.yesImage == nullptr
                                ? TARVO_MessageBox::create("Hello", "popupmessage.png", 40, c.textX, c.textY)
                                : TARVO_MessageBox::create("Hello", "popupmessage.png", 40, c.yesImage, nullptr,
                                                           c.textX, c.textY, false);
    ASSERT_NE(box, nullptr);
    const eng::Size& size = box->getBox()->getContentSize();
    TARVO_LabelTTF* label = box->getLabel();
    // A button pushes the text up by half its height plus 18. With a button 80 tall, text at 60
    // percent of a box 200 high sits at 120 + 58 = 178, plus the label's own vertical offset.
    float aboveButton = box->getYesButton() != nullptr ? box->getYesButton()->getContentSize().height * 0.5f + 18 : 0;
    EXPECT_FLOAT_EQ(label->getPositionX(), c.textX / 100 * size.width);
    EXPECT_FLOAT_EQ(label->getPositionY(), c.textY / 100 * size.height + aboveButton + label->getVerticalOffset());
}

// Two of the cases use different shares for x and y, so a mix-up of the two would show.
INSTANTIATE_TEST_SUITE_P(Forms, TARVO_MessageBoxTextPlaceTest,
                         testing::Values(TextPlaceCase{nullptr, 50, 50}, TextPlaceCase{nullptr, 30, 70},
                                         TextPlaceCase{"btnok.png", 25, 60}));

TEST_F(TARVO_MessageBoxTest, MissingBackgroundGivesNull) {
    EXPECT_EQ(TARVO_MessageBox::create("Hello", "nosuchpicture.png", 40), nullptr);
}

// Both selectors lead to the same recording method, so the log holds two equal entries for one
// tap. The order named in the message below cannot be read from them.
TEST_F(TARVO_MessageBoxTest, YesButtonFiresOnceAndCloses) {
    TARVO_MessageBox* box = TARVO_MessageBox::create("Sure?", "popupmessage.png", 40, "btnok.png", nullptr);
    ASSERT_NE(box, nullptr);
    box->retain();
    box->setYesButtonPressedSelector(host, eng::selector(&HostLayer::record));
    show(box);
    TARVO_Button* yes = box->getYesButton();
    ASSERT_NE(yes, nullptr);
    EXPECT_FLOAT_EQ(yes->getPositionX(), box->getBox()->getContentSize().width * 0.5f);
    // Positions count upward, so the smaller y puts the button below the text.
    EXPECT_LT(yes->getPositionY(), box->getLabel()->getPositionY());
    tapOn(yes);
    EXPECT_EQ(host->calls, (Calls{"selector", "selector"})) << "the close selector does not wait for the drop";
    EXPECT_TRUE(showing(box));
    // Taps again while the box is still dropping. The log checked below must stay at two entries,
    // so a closing box takes no second answer.
    tapOn(yes);
    harness.advance(0.4);
    EXPECT_FALSE(showing(box));
    EXPECT_EQ(host->calls, (Calls{"selector", "selector"})) << "the yes selector, then the close selector";
    box->release();
}

TEST_F(TARVO_MessageBoxTest, TwoButtonsSplitTheRowAndTheBackKeyAnswersNo) {
    TARVO_MessageBox* box =
        TARVO_MessageBox::create("Sure?", "popupmessage.png", 40, "btnok.png", "kidscontrol_btn_close.png");
    ASSERT_NE(box, nullptr);
    box->retain();
    int noAnswers = 0;
    // Counts from here on, before the box is shown, so the notification sent while it opens is
    // caught.
    panel_test::NotificationCounter silenced(NOTIFY_DisablePropagateEvent);
    // Selectors need a Ref as their target. This one lives on the stack of the test and outlasts
    // the box's last use, and it counts through a pointer that must be set before any answer
    // arrives.
    struct NoTarget : eng::Ref {
        int* answers;
        void no(eng::Ref*) { ++*answers; }
    } target;
    target.answers = &noAnswers;
    box->setNoButtonPressedSelector(&target, eng::selector(&NoTarget::no));
    // Makes the back key answer as the no button does. The plain box of the first test leaves this
    // off and ignores the key.
    box->setManageKeyBack(true);
    show(box);
    EXPECT_EQ(silenced.received, 1);
    float width = box->getBox()->getContentSize().width;
    // The buttons stand 0.22 of the width either side of the middle: in a box 300 wide, yes is at
    // 216 and no at 84.
    EXPECT_FLOAT_EQ(box->getYesButton()->getPositionX(), width * 0.72f);
    EXPECT_FLOAT_EQ(box->getNoButton()->getPositionX(), width * 0.28f);
    EXPECT_EQ(box->getYesButton()->getPositionY(), box->getNoButton()->getPositionY());
    harness.keyBack();
    // The second press comes while the box is already closing and must not count as another
    // answer.
    harness.keyBack();
    harness.advance(0.4);
    EXPECT_EQ(noAnswers, 1);
    EXPECT_FALSE(showing(box));
    box->release();
}

// An owner whose answer takes the layer's box away at once: it removes it, or shows another in its place.
struct BoxTaker : eng::Ref {
    // Borrows the layer without holding a reference. The flag chooses between clearing the layer's
    // box and putting another in its place.
    BoxTaker(HostLayer* layer, bool showAnother) : host(layer), replace(showAnother) {}
    void answer(eng::Ref*) {
        ++answers;
        if (replace) {
            host->showMessageBox("Next", 0, "", false, false, 0);
        } else {
            host->removeMessageBox();
        }
    }
    HostLayer* host;
    bool replace;
    int answers = 0;
};

enum class Answer { kYes, kNo, kBackKey };

// The name serves as the text printed for a failing case; answer says which input is used, and
// replace is handed on to the BoxTaker.
struct TakenAwayCase {
    const char* name;
    Answer answer;
    bool replace;
};

void PrintTo(const TakenAwayCase& c, std::ostream* out) { *out << c.name; }

class TARVO_MessageBoxTakenAwayTest : public TARVO_MessageBoxTest,
                                      public testing::WithParamInterface<TakenAwayCase> {};

// The layer holds the only references to the box, so taking it away frees it inside the answer.
TEST_P(TARVO_MessageBoxTakenAwayTest, AnswerThatTakesTheBoxAwayLeavesTheLayerWithWhatItChose) {
    const TakenAwayCase& c = GetParam();
    BoxTaker owner(host, c.replace);
    TARVO_MessageBox* box =
        TARVO_MessageBox::create("Sure?", "popupmessage.png", 40, "btnok.png", "kidscontrol_btn_close.png");
    ASSERT_NE(box, nullptr);
    // Needed for the back key case, where the key has to reach the no selector.
    box->setManageKeyBack(true);
    box->setYesButtonPressedSelector(&owner, eng::selector(&BoxTaker::answer));
    box->setNoButtonPressedSelector(&owner, eng::selector(&BoxTaker::answer));
    // Connects closing to the layer's own handler instead of the plain recorder that show uses. A
    // close sent after the box was taken away would therefore act on the layer, perhaps on the
    // replacement.
    box->setClosePanelSelector(host, eng::selector(&HostLayer::eventCloseMessageBox));
    host->addChild(box, TARVO_MessageBox::kZOrder);
    // Makes this the layer's current box, which is what removeMessageBox and showMessageBox act
    // on. The test takes no reference, so the local pointer must not be used once the answer has
    // run.
    host->setmbox(box);
    harness.advance(1.1);
    switch (c.answer) {
        case Answer::kYes: tapOn(box->getYesButton()); break;
        case Answer::kNo: tapOn(box->getNoButton()); break;
        case Answer::kBackKey: harness.keyBack(); break;
    }
    EXPECT_EQ(owner.answers, 1);
    EXPECT_TRUE(host->calls.empty()) << "a box taken away has nothing left to close";
    if (c.replace) {
        ASSERT_NE(host->getmbox(), nullptr);
        EXPECT_EQ(host->getmbox()->getLabel()->getString(), "Next");
        // Waits long enough for a late close of the first box to do its harm, then looks whether
        // the replacement is still there.
        harness.advance(1.1);
        ASSERT_NE(host->getmbox(), nullptr);
        EXPECT_TRUE(showing(host->getmbox()));
    } else {
        EXPECT_EQ(host->getmbox(), nullptr);
        EXPECT_TRUE(host->isKeyBackButtonEnabled());
        harness.advance(0.4);
    }
    // Counts the host's children to catch a box that the layer no longer knows but still draws.
    EXPECT_EQ(host->getChildren().size(), c.replace ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, TARVO_MessageBoxTakenAwayTest,
                         testing::Values(TakenAwayCase{"yes removes it", Answer::kYes, false},
                                         TakenAwayCase{"yes replaces it", Answer::kYes, true},
                                         TakenAwayCase{"no removes it", Answer::kNo, false},
                                         TakenAwayCase{"back key replaces it", Answer::kBackKey, true}));

TEST_F(TARVO_MessageBoxTest, BoxTakenAwayAtItsTimeoutIsLetGo) {
    host->showMessageBox("Waiting", 2, "Too late", false, false, 0);
    eng::RefPtr<TARVO_MessageBox> box(host->getmbox());
    ASSERT_TRUE(box);
    BoxTaker owner(host, true);
    // Replaces the layer's own timeout selector, so the box is exchanged in the middle of its own
    // timeout handling, before the second text has had its turn.
    box->setTimeoutSelector(&owner, eng::selector(&BoxTaker::answer));
    harness.advance(2.05);
    EXPECT_EQ(owner.answers, 1);
    EXPECT_EQ(host->getmbox()->getLabel()->getString(), "Next");
    // One more frame lets references go that are only dropped at the end of a frame.
    harness.stepFrames(1);
    // A running action, a timer or the layer still holding the old box would raise the count above
    // the test's own reference.
    EXPECT_EQ(box->getReferenceCount(), 1u) << "nothing but the test holds the box taken away";
}

TEST_F(TARVO_MessageBoxTest, NoticeClosesItselfAfterItsSeconds) {
    host->showMessageBox("Saved", 4, "", false, false, 0);
    eng::RefPtr<TARVO_MessageBox> box(host->getmbox());
    ASSERT_TRUE(box);
    // The last argument becomes the box's tag, in place of the default kTag of a box made by
    // create.
    EXPECT_EQ(box->getTag(), 0);
    EXPECT_EQ(box->getLocalZOrder(), 103);
    EXPECT_EQ(box->getYesButton(), nullptr);
    EXPECT_FALSE(host->isKeyBackButtonEnabled());
    // Stops just short of the four seconds, then goes on to 4.4, which covers the timeout and the
    // closing movement after it.
    harness.advance(3.9);
    EXPECT_TRUE(showing(box.get()));
    EXPECT_TRUE(host->calls.empty());
    harness.advance(0.5);
    EXPECT_FALSE(showing(box.get()));
    EXPECT_EQ(host->calls, Calls{"close"});
    EXPECT_EQ(host->getmbox(), nullptr);
    EXPECT_TRUE(host->isKeyBackButtonEnabled());
}

TEST_F(TARVO_MessageBoxTest, TimeoutTextBouncesInThenClosesFourSecondsLater) {
    // The second argument is the time until the text changes, the third the new text. The box then
    // stays four seconds more, so it closes about six seconds after it was shown.
    host->showMessageBox("Waiting", 2, "Too late", false, false, 0);
    eng::RefPtr<TARVO_MessageBox> box(host->getmbox());
    ASSERT_TRUE(box);
    harness.advance(2.05);
    EXPECT_EQ(host->calls, Calls{"timeout"});
    EXPECT_EQ(box->getLabel()->getString(), "Too late");
    // Read 0.05 seconds after the change, while the box is still below the middle on its way back.
    EXPECT_LT(box->getBox()->getPositionY(), kHeight / 2.0f) << "the box jumps down first";
    EXPECT_EQ(box->getYesButton(), nullptr);
    // Brings the total to 5.95 seconds, just before the close; the next step takes it to 6.45.
    harness.advance(3.9);
    EXPECT_TRUE(showing(box.get()));
    harness.advance(0.5);
    EXPECT_FALSE(showing(box.get()));
    EXPECT_EQ(host->calls, (Calls{"timeout", "close"}));
}

TEST_F(TARVO_MessageBoxTest, TimeoutTextWithOkStaysUntilOkIsTapped) {
    host->showMessageBox("Waiting", 2, "Tap OK", false, true, 0);
    eng::RefPtr<TARVO_MessageBox> box(host->getmbox());
    ASSERT_TRUE(box);
    harness.advance(2.05);
    ASSERT_NE(box->getYesButton(), nullptr);
    // Far more than the four seconds after which a box without the button would have closed, so it
    // is the button that keeps this one open.
    harness.advance(10);
    EXPECT_TRUE(showing(box.get()));
    // The bounce has ended by now, so the box must be back exactly in the middle.
    EXPECT_EQ(box->getBox()->getPosition(), eng::Vec2(kWidth / 2.0f, kHeight / 2.0f));
    tapOn(box->getYesButton());
    harness.advance(0.4);
    EXPECT_FALSE(showing(box.get()));
    EXPECT_EQ(host->calls, (Calls{"timeout", "close"}));
}

TEST_F(TARVO_MessageBoxTest, TimeoutWithoutTextCloses) {
    // Asks for the OK button but gives no second text. The empty text decides: the box closes
    // after its second, and no "timeout" entry is made.
    host->showMessageBox("Waiting", 1, "", false, true, 0);
    eng::RefPtr<TARVO_MessageBox> box(host->getmbox());
    harness.advance(1.5);
    EXPECT_FALSE(showing(box.get()));
    EXPECT_EQ(host->calls, Calls{"close"});
}

TEST_F(TARVO_MessageBoxTest, OkBoxWithClosePanelNeededTakesItsLayerAway) {
    // The tap takes the host from its parent, which could free it, so the test holds a reference
    // until the last check.
    host->retain();
    host->showMessageBox("Bye", 0, "", true, false, 7);
    eng::RefPtr<TARVO_MessageBox> box(host->getmbox());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getTag(), 7);
    ASSERT_NE(box->getYesButton(), nullptr);
    harness.advance(1.1);
    tapOn(box->getYesButton());
    // Checked without letting time pass: the layer leaves within the tap itself and does not wait
    // for the box to drop.
    EXPECT_EQ(host->getParent(), nullptr);
    EXPECT_EQ(host->getmbox(), nullptr);
    host->release();
}

TEST_F(TARVO_MessageBoxTest, ANewBoxReplacesTheCurrentOne) {
    host->showMessageBox("First", 0, "", false, false, 0);
    eng::RefPtr<TARVO_MessageBox> first(host->getmbox());
    host->showMessageBox("Second", 0, "", false, false, 0);
    // No time passes between the two calls, so the old box is removed at once, without a closing
    // movement. The reference held in first keeps it readable.
    EXPECT_FALSE(showing(first.get()));
    ASSERT_NE(host->getmbox(), nullptr);
    EXPECT_EQ(host->getmbox()->getLabel()->getString(), "Second");
    host->removeMessageBox();
    EXPECT_EQ(host->getmbox(), nullptr);
}

TEST(TARVO_MessageBoxOfALayer, TakesFortyPercentOfALandscapeWindowAndSixtyOfAPortraitOne) {
    struct Case {
        int width;
        int height;
        float percentage;
    };
    // The expected widths are 0.4 x 1024 = 409.6 and 0.6 x 768 = 460.8. The percentage comes from
    // the layer, as showMessageBox takes none.
    for (const Case& c : {Case{1024, 768, 40}, Case{768, 1024, 60}}) {
        SCOPED_TRACE(c.width);
        testing_support::AppHarness harness(c.width, c.height);
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        eng::Scene* scene = eng::Scene::create();
        panel_test::HostLayer* host = panel_test::HostLayer::create();
        scene->addChild(host);
        harness.runScene(scene);
        host->showMessageBox("Saved", 4, "", false, false, 0);
        harness.advance(1.1);
        ASSERT_NE(host->getmbox(), nullptr);
        EXPECT_FLOAT_EQ(host->getmbox()->getBox()->getScale(), c.percentage / 100 * c.width / pictureSize().width);
    }
}

struct FitCase {
    int width;
    int height;
    // Only borrowed: the strings built in the test must live as long as the cases that point into
    // them.
    const char* text;
    bool readable;  // short enough for the text to keep its full size
};

// Every box, whatever its text, lies inside the window with its text and buttons inside it, one under the other;
// a text of a few lines is set at least 3.5 % of the window's height.
TEST(TARVO_MessageBoxFit, TextAndButtonsStayInsideABoxInsideTheWindow) {
    const std::string privacy =
        "Das Bild konnte nicht gespeichert werden: Die App hat keinen Zugriff auf das Fotoalbum.\n"
        "Einstellungen öffnen, um es zu erlauben?";
    std::string endless;
    // Forty times 44 characters make 1760, far too much for the box at full text size, so it has
    // to shrink to fit.
    for (int i = 0; i < 40; ++i) endless += "Ein sehr langer Text, der nicht enden will. ";
    for (const FitCase& c : {FitCase{1024, 768, "Really sure to quit?", true},
                             FitCase{1024, 768, privacy.c_str(), true}, FitCase{1280, 800, privacy.c_str(), true},
                             FitCase{1920, 1080, privacy.c_str(), true}, FitCase{2160, 1080, privacy.c_str(), true},
                             FitCase{1024, 768, endless.c_str(), false}, FitCase{2160, 1080, endless.c_str(), false}}) {
        // Copies exactly 20 characters, so each text must have at least that many; "Really sure to
        // quit?" has just 20.
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::string(c.text, 20));
        testing_support::AppHarness harness(c.width, c.height);
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        eng::Scene* scene = eng::Scene::create();
        HostLayer* host = HostLayer::create();
        scene->addChild(host);
        harness.runScene(scene);
        TARVO_MessageBox* box = TARVO_MessageBox::create(c.text, "popupmessage.png", 40, "btnok.png", "btncancel.png");
        ASSERT_NE(box, nullptr);
        host->addChild(box, TARVO_MessageBox::kZOrder);
        harness.advance(1.1);

        // This rectangle is in the coordinates of the window and includes the scale. The ones
        // below are in the box's own unscaled units, as the label and the buttons are its
        // children.
        const eng::Rect onScreen = box->getBox()->getBoundingBox();
        EXPECT_GE(onScreen.getMinY(), 0);
        EXPECT_LE(onScreen.getMaxY(), c.height);
        EXPECT_GE(onScreen.getMinX(), 0);
        EXPECT_LE(onScreen.getMaxX(), c.width);
        const eng::Rect inside(eng::Vec2(), box->getBox()->getContentSize());
        const eng::Rect text = box->getLabel()->getBoundingBox();
        for (TARVO_Button* button : {box->getYesButton(), box->getNoButton()}) {
            ASSERT_NE(button, nullptr);
            const eng::Rect area = button->getBoundingBox();
            // The lower left and the upper right corner together prove that the whole button lies
            // inside.
            EXPECT_TRUE(inside.containsPoint(area.origin));
            EXPECT_TRUE(inside.containsPoint(eng::Vec2(area.getMaxX(), area.getMaxY())));
            EXPECT_LE(area.getMaxY(), text.getMinY()) << "the buttons stand under the text";
        }
        EXPECT_GE(text.getMinY(), 0);
        EXPECT_LE(text.getMaxY(), inside.getMaxY());
        // No stands to the left of yes, and the two may touch but not overlap.
        EXPECT_LE(box->getNoButton()->getBoundingBox().getMaxX(), box->getYesButton()->getBoundingBox().getMinX());
        if (c.readable) {
            // 36 units of text, scaled with the box, must reach 3.5 percent of the window's
            // height. At 768 that is 26.88 and needs a scale of about 0.747; at 1080 it is 37.8
            // and needs 1.05.
            EXPECT_GE(36 * box->getBox()->getScale(), 0.035f * c.height);
        }
    }
}

}  // namespace

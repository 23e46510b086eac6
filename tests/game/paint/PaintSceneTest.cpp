/*
 * Plays a child's taps on the colouring page and checks the results in the pixel buffer, the trays
 * and chosen colour, the sounds started and the calls recorded by the platform double. A test sets
 * up what the page reads while it is built (key, content document, search paths, printing) before
 * open(), because later changes would not reach it. Taps then go through the fixture's helpers,
 * with a wait wherever trays or boxes are still moving. Taking the sounds empties the log, so
 * tests take and drop the old ones right before the step they judge.
 */
#include "game/paint/PaintScene.h"

#include <gtest/gtest.h>

#include "TARVO/frame/TARVO_MessageBox.h"
#include "TARVO/frame/TARVO_PauseBox.h"
#include "TARVO/touch/TARVO_ButtonDoubleConfirm.h"
#include "engine/render/Renderer.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "game/menu/MenuScene.h"
#include "tests/game/paint/PaintSceneFixture.h"
#include "tests/tarvo/TestScratch.h"

namespace {

using paint_test::Sounds;

// Adds the message box helper to the shared fixture of the same name; TEST_F in this namespace
// picks this class, not its base.
class PaintSceneTest : public paint_test::PaintSceneTest {
protected:
    // The message box the page shows, once it has sprung in.
    TARVO_MessageBox* messageBox(PaintScene* page) {
        // The wait also collects sounds, so whatever is heard while the box appears ends up in the
        // log. The result can be null when no box came up, so callers assert it before they reach
        // for its buttons.
        wait(1);
        return page->getmbox();
    }
};

// Searching backwards from position 0 can match only at the very start, which makes this a prefix
// test. The rest of the name is left open, so tests do not depend on which of these sounds was
// picked.
bool isSquish(const std::string& sound) { return sound.rfind("squish_", 0) == 0; }

TEST_F(PaintSceneTest, TheSceneManagerBuildsThePageOfTheKey) {
    for (bool animate : {false, true}) {
        // The key has to be set before the scene is built, as the page takes its picture from it:
        // key 7 gives dacolorare7.png. The fixture puts the old key back afterwards.
        GameManager::sharedInstance()->setKey(7);
        // The scene is only built and looked into, not run, so the flag is read before any entry
        // animation could act on it.
        eng::Scene* scene = GameManager::sharedInstance()->getScene(GameManager::SCENE_PAINT, animate);
        ASSERT_NE(scene, nullptr);
        auto* page = dynamic_cast<PaintScene*>(scene->getChildren()[0]);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getEnablePageLayerAnimationOnEnter(), animate);
        EXPECT_EQ(page->getFilename(), "dacolorare7.png");
        EXPECT_EQ(GameManager::sharedInstance()->getCurrentGame(), GameManager::GAME_PAINT);
    }
    // Keys that name no page give page 1 instead of a missing picture.
    for (int key : {0, 21, -3}) EXPECT_EQ(PaintScene::pageNumber(key), 1) << key;
}

TEST_F(PaintSceneTest, StartsInFreeModeWithTheSecondToLastColourAndReportsTheStart) {
    PaintScene* page = open(3);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isGuidedMode());
    std::vector<TARVO_ScrollTouchObject*> swatches = page->getFullTray()->getImages();
    // The start colour is at size - 2, and a palette of only two colours starts with none, so
    // three is the least for which the lines below hold.
    ASSERT_GE(swatches.size(), 3u);
    // The index is the swatch's tag, not its position in the tray; the test with the palette of
    // two colours has tags 4 and 9 to tell them apart.
    EXPECT_EQ(page->getCurrentColorIndex(), swatches[swatches.size() - 2]->getTag());
    EXPECT_EQ(page->getCurrentColor(), swatches[swatches.size() - 2]->getColor());
    Sounds heard = sounds->take();
    // Choosing the start colour sounds just once, like a tap on a swatch.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(isSquish(heard[0])) << heard[0];
    // The double joins category, action, label and value with blanks; the label 3 is the key given
    // to open().
    EXPECT_EQ(bridge.events, (std::vector<std::string>{"Start Paint 3 0"}));
    EXPECT_EQ(bridge.screens, (std::vector<std::string>{"Paint"}));
    EXPECT_EQ(bridge.asked, (std::vector<bool>{false})) << "asked once at start, without prompting";
    EXPECT_EQ(page->getDotsSprite()->getOpacity(), 0);
    // Half-faded stands for guided mode being off, matching the dots' opacity of 0 above.
    EXPECT_EQ(page->getPanelButton(PaintScene::BUTTON_GUIDED_FILL)->getOpacity(), 125);
    EXPECT_EQ(page->getPictureSprite()->getTag(), PaintScene::kPictureTag);
    EXPECT_EQ(page->getPictureSprite()->getLocalZOrder(), PaintScene::kPictureZOrder);
    // 640 - 89.6 = 550.4: the tray takes the rightmost 14 percent of the window, and at x = 640
    // the other one starts exactly beyond its edge.
    EXPECT_FLOAT_EQ(page->getFullTray()->getPosition().x, kWidth - 0.14f * kWidth) << "the tray slid in";
    EXPECT_FLOAT_EQ(page->getGuidedTray()->getPosition().x, kWidth) << "the guided tray waits off screen";
}

TEST_F(PaintSceneTest, ThePrintButtonIsShownOnlyWherePrintingIsAvailable) {
    for (bool printing : {false, true}) {
        // Set before open(), since the panel asks while it is built whether to make room for the
        // button.
        bridge.printing = printing;
        PaintScene* page = open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getPanelButton(PaintScene::BUTTON_PRINT) != nullptr, printing);
        // The first button sits 1.5 / N^2 of the panel below its top, N being one more than the buttons.
        TARVO_Button* save = page->getPanelButton(PaintScene::BUTTON_SAVE);
        // Without printing there are three buttons, so N is 4 and the first sits 1.5 / 16 =
        // 0.09375 of the panel's height below its top. With printing N is 5 and it moves up to 1.5
        // / 25 = 0.06.
        float panelHeight = save->getParent()->getContentSize().height;
        float slots = printing ? 5 : 4;
        EXPECT_FLOAT_EQ(save->getPosition().y, panelHeight - 1.5f * panelHeight / (slots * slots));
        if (printing) {
            tapButton(page->getPanelButton(PaintScene::BUTTON_PRINT));
            TARVO_MessageBox* box = messageBox(page);
            ASSERT_NE(box, nullptr);
            // The button alone prints nothing; the picture goes to the platform once the box is
            // answered with yes.
            tapButton(box->getYesButton());
            ASSERT_EQ(bridge.printed.size(), 1u);
            EXPECT_GT(bridge.printed[0].width, 0);
        }
    }
}

TEST_F(PaintSceneTest, TappingASwatchMakesItTheColourAndMarksItSelected) {
    PaintScene* page = open();
    ASSERT_NE(page, nullptr);
    // Drops the sound of the start colour, so that the count at the end covers the tapped swatch
    // alone.
    sounds->take();
    TARVO_ScrollViewLayer* tray = page->getFullTray();
    std::vector<TARVO_ScrollTouchObject*> swatches = tray->getImages();
    // Swatch 0 is at its resting scale here, because the one chosen at the start is the second to
    // last.
    float base = swatches[0]->getScale();
    tapSwatch(tray, 1);
    EXPECT_EQ(page->getCurrentColorIndex(), swatches[1]->getTag());
    EXPECT_EQ(page->getCurrentColor(), swatches[1]->getColor());
    EXPECT_FLOAT_EQ(swatches[1]->getScale(), 1.2f * base);
    // Includes the swatch that was chosen at the start, which has to shrink back when another one
    // takes over.
    for (size_t i = 0; i < swatches.size(); ++i) {
        if (i == 1) continue;
        EXPECT_FLOAT_EQ(swatches[i]->getScale(), base) << "swatch " << i << " is reset";
    }
    Sounds heard = sounds->take();
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), isSquish), 1);
}

TEST_F(PaintSceneTest, AFreeFillPaintsTheAreaAndATapOnTheOutlineIsRefused) {
    PaintScene* page = open();
    ASSERT_NE(page, nullptr);
    sounds->take();
    // Each dot lies in one area, so its pixel is a place where a fill is possible.
    paint_test::PaintSceneTest::Dot dot = dotsOf(page).front();
    eng::Sprite* before = page->getPictureSprite();
    tapPixel(page, dot.column, dot.row);
    EXPECT_EQ(pixel(page->getPictureBuffer(), dot.column, dot.row), page->getCurrentColor());
    EXPECT_EQ(sounds->take(), Sounds{"color_ok.mp3"});
    // The pointer is compared because a sprite made anew for each fill could lose its tag or its
    // place among the page's children.
    EXPECT_EQ(page->getPictureSprite(), before) << "the sprite's texture takes the buffer in place";
    EXPECT_EQ(page->getPictureSprite()->getTag(), PaintScene::kPictureTag);

    // Row 0 and column 0 carry the page's frame outline.
    std::vector<uint8_t> unchanged(page->getPictureBuffer()->getData(),
                                   page->getPictureBuffer()->getData() + page->getPictureBuffer()->getDataLen());
    tapPixel(page, 2, 2);
    EXPECT_EQ(sounds->take(), Sounds{"wrong.mp3"});
    // Compared with copied bytes: a pointer kept from before would show the buffer's present
    // content and match whatever had happened.
    EXPECT_TRUE(std::equal(unchanged.begin(), unchanged.end(), page->getPictureBuffer()->getData()));
}

// Only a tap within the page's box reaches the fill; within it, a transparent margin is the fill's to judge by
// its pixel (here the frame's outline, kept under a margin made transparent), so the tap is heard refused.
TEST_F(PaintSceneTest, ATapOutsideThePageIsNotTakenAndOneInItsTransparentMarginGoesToTheFill) {
    const std::string folder = testing_support::testScratchDir("paint_margin");
    eng::Image opaque;
    ASSERT_TRUE(opaque.initWithImageFile(eng::FileUtils::getInstance()->fullPathForFilename("dacolorare1.png")));
    const int bpp = opaque.getBytesPerPixel();
    std::vector<uint8_t> rgba;
    for (int row = 0; row < opaque.getHeight(); ++row) {
        for (int column = 0; column < opaque.getWidth(); ++column) {
            const uint8_t* p = opaque.getData() + (static_cast<size_t>(row) * opaque.getWidth() + column) * bpp;
            // Four pixels on each side, so the pixel (2, 2) tapped below lies in the margin.
            const bool margin = row < 4 || column < 4 || row >= opaque.getHeight() - 4 || column >= opaque.getWidth() - 4;
            // Only the alpha changes; the outline's colour stays underneath, and that is what the
            // fill judges. Four bytes are written per pixel whatever the source had.
            rgba.insert(rgba.end(), {p[0], p[1], p[2], static_cast<uint8_t>(margin ? 0 : 255)});
        }
    }
    eng::Image framed;
    ASSERT_TRUE(framed.initWithRawData(rgba.data(), rgba.size(), opaque.getWidth(), opaque.getHeight(), true));
    ASSERT_TRUE(framed.saveToFile(folder + "/dacolorare1.png"));
    // The scratch folder comes first, so its copy is found before the asset of the same name. This
    // has to happen before open(), which loads the picture.
    eng::FileUtils::getInstance()->setSearchPaths({folder, PEBBLETON_ASSETS_DIR});

    PaintScene* page = open();
    ASSERT_NE(page, nullptr);
    // Had the alpha been dropped while loading, the margin would not be transparent and the test
    // would check an ordinary outline.
    ASSERT_EQ(page->getPictureBuffer()->getBytesPerPixel(), 4);
    sounds->take();
    const eng::Image* picture = page->getPictureBuffer();
    const std::vector<uint8_t> unchanged(picture->getData(), picture->getData() + picture->getDataLen());
    const eng::Rect box = page->getPictureSprite()->getBoundingBox();
    // Three pixels left of the page, and in the next line three above it: close enough to catch a
    // box that is taken too large.
    tapWorld(eng::Vec2(box.getMinX() - 3, box.getMidY()));
    tapWorld(eng::Vec2(box.getMidX(), box.getMaxY() + 3));
    // Not even the refusal sound, which tells a tap that was not taken from one that the fill
    // turned down.
    EXPECT_EQ(sounds->take(), Sounds{}) << "taps beside the page are not the page's";
    tapPixel(page, 2, 2);
    EXPECT_EQ(sounds->take(), Sounds{"wrong.mp3"});
    EXPECT_TRUE(std::equal(unchanged.begin(), unchanged.end(), page->getPictureBuffer()->getData()));
}

// The texture's kept pixels follow the fills, so a lost graphics device brings the painted page back.
TEST_F(PaintSceneTest, TheScreenShowsTheFillAlsoAfterADeviceReset) {
    PaintScene* page = open();
    ASSERT_NE(page, nullptr);
    // Taken well inside a light area, since the colour is read from the screen, where the outline
    // could blend into neighbouring pixels.
    paint_test::PaintSceneTest::Dot area = anAreaPixel(page);
    tapPixel(page, area.column, area.row);
    ASSERT_EQ(pixel(page->getPictureBuffer(), area.column, area.row), page->getCurrentColor());
    eng::Sprite* picture = page->getPictureSprite();
    // Halves aim at the pixel's middle, and the row is turned over because rows count from the top
    // while the sprite's y counts from the bottom.
    eng::Vec2 world = picture->convertToWorldSpace(
        eng::Vec2(area.column + 0.5f, picture->getContentSize().height - area.row - 0.5f));
    eng::Color3B fill = page->getCurrentColor();
    // The first round shows that the fill reached the screen at all; only then does the second say
    // something about the reset.
    for (bool reset : {false, true}) {
        if (reset) app->canvas().renderer().recreateTextures();
        // The pixel is read from a drawn frame, so one has to be drawn after the fill or the
        // reset.
        app->stepFrames(1);
        eng::Color4B shown = app->pixelAt(static_cast<int>(world.x), static_cast<int>(kHeight - world.y));
        EXPECT_EQ(eng::Color3B(shown.r, shown.g, shown.b), fill) << (reset ? "after" : "before") << " the reset";
    }
}

TEST_F(PaintSceneTest, AGuidedFillTakesOnlyTheColourOfTheAreasDot) {
    PaintScene* page = open();
    ASSERT_NE(page, nullptr);
    tapButton(page->getPanelButton(PaintScene::BUTTON_GUIDED_FILL));
    wait(1);
    EXPECT_TRUE(page->isGuidedMode());
    EXPECT_EQ(page->getDotsSprite()->getOpacity(), 255);
    std::vector<TARVO_ScrollTouchObject*> guided = page->getGuidedTray()->getImages();
    EXPECT_EQ(page->getCurrentColorIndex(), static_cast<int>(guided.size()) - 1) << "the last guide colour";
    EXPECT_FLOAT_EQ(page->getGuidedTray()->getPosition().x, kWidth - 0.14f * kWidth);
    Sounds heard = sounds->take();
    // Searched for instead of compared as a list, since switching modes also chooses a colour and
    // may start other sounds.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "chimes.mp3"), heard.end());

    paint_test::PaintSceneTest::Dot dot = dotsOf(page).front();
    int right = guidedPosition(page, dot.colour);
    // Any position except the right one will do: 0, or 1 when 0 is the right one. The page needs
    // at least two guide colours for this.
    int wrong = right == 0 ? 1 : 0;
    tapSwatch(page->getGuidedTray(), wrong);
    // Drops the swatch's own sound, so the next list holds only the fill's answer.
    sounds->take();
    eng::Color3B before = pixel(page->getPictureBuffer(), dot.column, dot.row);
    tapPixel(page, dot.column, dot.row);
    // In free mode the same tap would have filled the area; here the dot's colour decides.
    EXPECT_EQ(sounds->take(), Sounds{"wrong.mp3"});
    EXPECT_EQ(pixel(page->getPictureBuffer(), dot.column, dot.row), before);

    tapSwatch(page->getGuidedTray(), right);
    sounds->take();
    tapPixel(page, dot.column, dot.row);
    EXPECT_EQ(sounds->take(), Sounds{"color_ok.mp3"});
    EXPECT_EQ(pixel(page->getPictureBuffer(), dot.column, dot.row), dot.colour);
}

TEST_F(PaintSceneTest, TheModeToggleIsIgnoredWhileTheTraysSlide) {
    PaintScene* page = open();
    ASSERT_NE(page, nullptr);
    TARVO_Button* toggle = page->getPanelButton(PaintScene::BUTTON_GUIDED_FILL);
    tapButton(toggle);
    // The trays are then still on their way; a second later, further down, the same tap is
    // accepted.
    wait(0.3);
    tapButton(toggle);
    EXPECT_TRUE(page->isGuidedMode()) << "the second tap came while the trays slid";
    wait(1);
    tapButton(toggle);
    EXPECT_FALSE(page->isGuidedMode());
    wait(1);
    EXPECT_FLOAT_EQ(page->getFullTray()->getPosition().x, kWidth - 0.14f * kWidth);
    EXPECT_FLOAT_EQ(page->getGuidedTray()->getPosition().x, kWidth);
    EXPECT_EQ(page->getDotsSprite()->getOpacity(), 0);
}

TEST_F(PaintSceneTest, OnlyAGuidedCompletionCelebratesAndOnlyOnce) {
    PaintScene* page = open();
    ASSERT_NE(page, nullptr);
    // Free mode first: every area in its own colour, but no celebration.
    for (const paint_test::PaintSceneTest::Dot& dot : dotsOf(page)) {
        // Set directly, without a swatch, so any dot's colour can be used in free mode.
        page->setCurrentColor(dot.colour);
        tapPixel(page, dot.column, dot.row);
    }
    // The counter reaches 0 once each area has the colour of its dot, in free mode too; the mode
    // decides only whether that is celebrated.
    EXPECT_EQ(page->getBucketPaint()->getAreaCounter(), 0);
    // Finishing in free mode uses up the chance to win: switching to guided mode afterwards brings
    // no applause until the page has been erased.
    EXPECT_FALSE(page->isWinArmed());
    Sounds heard = sounds->take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "applausi.mp3"), 0);

    // Erase (the box's yes), then complete in guided mode: it celebrates.
    tapButton(page->getPanelButton(PaintScene::BUTTON_ERASE));
    TARVO_MessageBox* box = messageBox(page);
    ASSERT_NE(box, nullptr);
    tapButton(box->getYesButton());
    EXPECT_TRUE(page->isWinArmed());
    // The box has to be gone before the page and the trays are tapped again.
    wait(1);  // the box drops away
    completeInGuidedMode(page);
    EXPECT_EQ(page->getBucketPaint()->getAreaCounter(), 0);
    heard = sounds->take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "applausi.mp3"), 1);
    // "End" appears only now, which also shows that the free completion earlier did not report it.
    EXPECT_EQ(bridge.events, (std::vector<std::string>{"Start Paint 1 0", "End Paint 1 0"}));
    // Lets the celebration run out before the page is tapped again.
    wait(7);

    // Once more without erasing: no second celebration and no second "End".
    paint_test::PaintSceneTest::Dot dot = dotsOf(page).front();
    // The page is still complete, so this fill meets the same condition as the winning one and
    // only the spent win holds the applause back.
    tapSwatch(page->getGuidedTray(), guidedPosition(page, dot.colour));
    tapPixel(page, dot.column, dot.row);
    heard = sounds->take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "applausi.mp3"), 0);
    EXPECT_EQ(bridge.events.size(), 2u);

    // Erased and completed again: it celebrates again, but "End" was already reported.
    tapButton(page->getPanelButton(PaintScene::BUTTON_ERASE));
    box = messageBox(page);
    ASSERT_NE(box, nullptr);
    tapButton(box->getYesButton());
    wait(1);
    completeInGuidedMode(page);
    heard = sounds->take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "applausi.mp3"), 1);
    // Applause is armed again by each erase, while "End" is reported once for the page's whole
    // life.
    EXPECT_EQ(bridge.events.size(), 2u);
}

TEST_F(PaintSceneTest, EraseBringsThePageBackAndItsNoButtonKeepsIt) {
    PaintScene* page = open();
    ASSERT_NE(page, nullptr);
    paint_test::PaintSceneTest::Dot dot = dotsOf(page).front();
    tapPixel(page, dot.column, dot.row);
    // Read after the fill, so a "no" that erased anyway would show as a difference below.
    eng::Color3B filled = pixel(page->getPictureBuffer(), dot.column, dot.row);

    tapButton(page->getPanelButton(PaintScene::BUTTON_ERASE));
    TARVO_MessageBox* box = messageBox(page);
    ASSERT_NE(box, nullptr);
    tapButton(box->getNoButton());
    wait(1);
    EXPECT_EQ(pixel(page->getPictureBuffer(), dot.column, dot.row), filled);

    tapButton(page->getPanelButton(PaintScene::BUTTON_ERASE));
    box = messageBox(page);
    ASSERT_NE(box, nullptr);
    tapButton(box->getYesButton());
    // Decoded anew from the page's file as the reference, independent of anything the scene keeps.
    eng::Image fresh;
    ASSERT_TRUE(fresh.initWithImageFile(page->getFilename()));
    const eng::Image* buffer = page->getPictureBuffer();
    // The sizes must agree before the loops, which use the fresh picture's bounds to read both
    // buffers.
    ASSERT_EQ(buffer->getWidth(), fresh.getWidth());
    ASSERT_EQ(buffer->getHeight(), fresh.getHeight());
    int differing = 0;
    for (int row = 0; row < fresh.getHeight(); ++row) {
        for (int column = 0; column < fresh.getWidth(); ++column) {
            // Compares red, green and blue through pixel(), which uses each image's own bytes per
            // pixel, so the two need not have the same layout.
            differing += !(pixel(buffer, column, row) == pixel(&fresh, column, row));
        }
    }
    EXPECT_EQ(differing, 0) << "the page as it was decoded";
    // Erasing must leave the picture in its layer, or it could cover the dots or be hidden by
    // other children.
    EXPECT_EQ(page->getPictureSprite()->getLocalZOrder(), PaintScene::kPictureZOrder);
}

TEST_F(PaintSceneTest, TheBackButtonsSecondTapLeadsToThePagePicker) {
    PaintScene* page = open();
    ASSERT_NE(page, nullptr);
    tapButton(page->getBackButton());
    // Short enough that the button is still armed when the second tap comes.
    wait(0.5);
    tapButton(page->getBackButton());
    wait(2.5);
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    auto* menu = dynamic_cast<MenuScene*>(running->getChildren()[0]);
    ASSERT_NE(menu, nullptr);
    // Either state is accepted, as the picker may still be moving in when the wait ends.
    EXPECT_TRUE(menu->getMenuState() == MENU_PAINT_IN || menu->getMenuState() == MENU_PAINT) << "the page picker";
}

TEST_F(PaintSceneTest, TheBackKeyOpensThePausePanel) {
    PaintScene* page = open();
    ASSERT_NE(page, nullptr);
    app->keyBack();
    // One frame is enough, since only the panel's presence is checked and not where it stands.
    app->stepFrames(1);
    bool paused = false;
    for (eng::Node* child : page->getChildren()) paused |= dynamic_cast<TARVO_PauseBox*>(child) != nullptr;
    EXPECT_TRUE(paused);
}

TEST_F(PaintSceneTest, APaletteOfTwoColoursStartsWithNoColour) {
    // Loaded before open(), which builds the trays from it; the fixture's destructor loads the
    // real document again. The tags 4 and 9 differ from the positions 0 and 1, so a mix-up of the
    // two would show.
    useDocument(R"(<data><palette><color tag="4" r="230" g="57" b="70"/><color tag="9" r="20" g="90" b="200"/>
                   </palette></data>)");
    PaintScene* page = open();
    ASSERT_NE(page, nullptr);
    // -1 means that no colour is chosen, and a tap on the page is then ignored without the refusal
    // sound.
    EXPECT_EQ(page->getCurrentColorIndex(), -1);
    EXPECT_TRUE(sounds->take().empty());
    paint_test::PaintSceneTest::Dot dot = anAreaPixel(page);
    eng::Color3B before = pixel(page->getPictureBuffer(), dot.column, dot.row);
    tapPixel(page, dot.column, dot.row);
    EXPECT_TRUE(sounds->take().empty()) << "no colour: the tap does nothing";
    EXPECT_EQ(pixel(page->getPictureBuffer(), dot.column, dot.row), before);

    tapSwatch(page->getFullTray(), 1);
    // The swatch at position 1 carries tag 9, and the tag is what becomes the index.
    EXPECT_EQ(page->getCurrentColorIndex(), 9);
}

TEST_F(PaintSceneTest, APageWithoutGuideColoursSelectsNothingInGuidedMode) {
    // Three colours, so free mode does start with one; the -1 checked below therefore comes from
    // switching to guided mode.
    useDocument(R"(<data><palette><color tag="0" r="1" g="2" b="3"/><color tag="1" r="4" g="5" b="6"/>
                   <color tag="2" r="7" g="8" b="9"/></palette></data>)");
    PaintScene* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getGuidedTray()->getImages().empty());
    tapButton(page->getPanelButton(PaintScene::BUTTON_GUIDED_FILL));
    wait(1);
    sounds->take();
    // The colour from free mode is dropped, not carried over, when the guided tray has nothing to
    // choose.
    EXPECT_EQ(page->getCurrentColorIndex(), -1);
    paint_test::PaintSceneTest::Dot dot = anAreaPixel(page);
    tapPixel(page, dot.column, dot.row);
    EXPECT_TRUE(sounds->take().empty());
}

// A window draws only what changes: an idle page costs no frames, a fill draws, and the page is still after it.
TEST_F(PaintSceneTest, AnIdlePageDrawsNothing) {
    PaintScene* page = open();
    ASSERT_NE(page, nullptr);
    // Lets what is left of the opening settle, so that the two seconds counted next are truly
    // idle.
    app->advance(3);
    EXPECT_EQ(app->framesDrawnIn(2), 0);
    paint_test::PaintSceneTest::Dot dot = dotsOf(page).front();
    tapPixel(page, dot.column, dot.row);
    // Gives the fill's drawing time to end; a redraw that kept asking for frames would show in the
    // count below.
    app->advance(3);
    EXPECT_EQ(app->framesDrawnIn(2), 0);
}

}  // namespace

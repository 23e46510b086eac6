/*
 * Checks what the popup manager decides when a page is shown: rating popup, promotion banner or
 * nothing. The tests seed counters, flags and times in the stored defaults, run a page in a fresh
 * scene, trigger the decision or call the page's own popup methods, then read back the page's
 * children, the stored keys and the last event on the recording bridge. Times are in minutes and
 * are compared with the fixed kNow. A decision belongs to one shown page, so a test that needs
 * another decision opens another page, and what it seeds must be in the store before the decision
 * is made.
 */
#include "TARVO/engagement/TARVO_PopupManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "TARVO/engagement/TARVO_PromoBox.h"
#include "TARVO/engagement/TARVO_VotePopup.h"
#include "TARVO/engagement/detail/DrawnPicture.h"
#include "TARVO/frame/TARVO_MessageBox.h"
#include "TARVO/frame/TARVO_PageLayer.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/gate/TARVO_KidsControlPopUp.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/touch/TARVO_Button.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "tests/tarvo/engagement/AdvManagerFixture.h"

namespace {

using adv_test::kNow;

class PopupPage : public TARVO_PageLayer {
public:
    // Construction has two phases: init() runs as the helper's argument, so its result is known
    // before the helper takes over the page. Callers get a page they must not delete themselves.
    static PopupPage* create() {
        auto* page = new PopupPage();
        return eng::autoreleaseIfInitialised(page, page->init());
    }
};

class PopupManagerTest : public adv_test::AdvManagerTest {
protected:
    void SetUp() override {
        AdvManagerTest::SetUp();
        // This call replaces the list of search paths, so it comes after the base set-up; the
        // temporary assets are searched before the real ones.
        eng::FileUtils::getInstance()->setSearchPaths({_assets, PEBBLETON_ASSETS_DIR});
        // Both counters start one step from zero, so the decision on a single page is enough to
        // make the rating due. A test that needs another starting point overwrites them.
        store().setIntegerForKey(ACTIONS_GAME_LEFT_TOTAL, 1);
        store().setIntegerForKey(ACTIONS_GAME_LEFT_SESSION, 1);
    }

    // A page built, entered and settled, as when the child arrives on a screen.
    PopupPage* showPage() {
        // The page joins the scene before the scene runs, so it enters together with it, and two
        // seconds then pass for it to settle. Each call runs a new scene, so a page returned
        // earlier is no longer the current one.
        eng::Scene* scene = eng::Scene::create();
        PopupPage* page = PopupPage::create();
        scene->addChild(page);
        _app.runScene(scene);
        _app.advance(2);
        return page;
    }
    static TARVO_VotePopup* votePopup(TARVO_PageLayer* page) {
        // A cast of null gives null, so the result is nullptr both when no child has the tag and
        // when that child is of another type.
        return dynamic_cast<TARVO_VotePopup*>(page->getChildByTag(TARVO_PageLayer::kVotePopupTag));
    }
    static TARVO_PromoBox* promoBox(TARVO_PageLayer* page) {
        // The box is found by its type among the direct children; the first match wins, and
        // nullptr means that no promotion is on the page.
        for (eng::Node* child : page->getChildren()) {
            if (auto* box = dynamic_cast<TARVO_PromoBox*>(child))
                return box;
        }
        return nullptr;
    }
    // A cached banner of another app, current in the manager, switched on by the configuration.
    void cacheBanner(int repeatHours) {
        // The stream is a temporary that closes at the end of the statement, so the list is
        // complete on disk before loadBannerList() reads it below.
        std::ofstream(_data + "list_banner.xml") << adv_test::bannerDocument(
            1, {{"com.other", "https://x/banner.png", "https://play.example/other", repeatHours}});
        // The cached picture is named after the app's id plus "_banner.png", not after the last
        // part of its link. Tests that damage or delete the picture build the same name.
        std::ofstream(_cache + "com.other_banner.png", std::ios::binary)
            << adv_test::pngBytes(40, 20, _assets);
        _manager->loadBannerList();
        // This clears the switched-off flag on each call, so a test that wants the banner off must
        // set the flag after caching.
        store().setBoolForKey(BANNER_DISABLED, false);
    }
    // A tap in the middle of the node as it stands.
    void tapOn(const eng::Node* node) {
        // The centre is taken in the node's own space and then converted, so the position and
        // scale of its parents are accounted for.
        const eng::Vec2 middle = node->convertToWorldSpace(
            eng::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        // World y grows upwards and tap y downwards in a window 800 high: a node centred at world
        // y 200 is tapped at 600.
        _app.tap(middle.x, 800 - middle.y);
    }
    void chooseOnNewPage() {
        // The page must be running before the manager is asked, since the call names no page. The
        // pointer is kept so that the test can inspect what was put on that page.
        _page = showPage();
        TARVO_PopupManager::sharedInstance()->chooseAndShowPopup();
    }

    // Not retained here: it refers to the page of the latest chooseOnNewPage() and should not be
    // used once another scene has replaced it.
    PopupPage* _page = nullptr;
};

TEST_F(PopupManagerTest, OnePageThatBringsBothCountersToZeroMakesTheRatingDue) {
    chooseOnNewPage();
    EXPECT_EQ(store().getIntegerForKey(ACTIONS_GAME_LEFT_TOTAL), 0);
    EXPECT_EQ(store().getIntegerForKey(ACTIONS_GAME_LEFT_SESSION), 0);
    ASSERT_NE(votePopup(_page), nullptr);
    EXPECT_EQ(votePopup(_page)->getLocalZOrder(), TARVO_PageLayer::kPopupZOrder);
    // Looking at the last event also shows that nothing else was reported after the popup opened.
    EXPECT_EQ(_bridge.events().back(), (testing_support::RecordingBridge::Event{"Vote", "Popup", "Open", 0}));
}

TEST_F(PopupManagerTest, OneDecisionPerShownPage) {
    chooseOnNewPage();
    ASSERT_NE(votePopup(_page), nullptr);
    votePopup(_page)->removeFromParent();
    // With the rating's next time cleared, that schedule cannot be what keeps the second call from
    // showing a popup.
    store().setIntegerForKey(MINUTES_NEXT_POPUP_VOTE, 0);
    TARVO_PopupManager::sharedInstance()->chooseAndShowPopup();
    EXPECT_EQ(votePopup(_page), nullptr);
}

TEST_F(PopupManagerTest, APopupWaitsMoreThanADayAfterTheLastOne) {
    // The wait is strict: 1440 minutes are exactly one day and still too early, while 1441 are
    // enough.
    for (const auto& [minutesSince, shown] :
         std::vector<std::pair<int, bool>>{{1439, false}, {1440, false}, {1441, true}}) {
        // The counters are set again for each round because the decision of the round before has
        // already counted them down.
        store().setIntegerForKey(ACTIONS_GAME_LEFT_TOTAL, 1);
        store().setIntegerForKey(ACTIONS_GAME_LEFT_SESSION, 1);
        store().setIntegerForKey(TIME_LAST_POPUP, kNow - minutesSince);
        chooseOnNewPage();
        EXPECT_EQ(votePopup(_page) != nullptr, shown) << minutesSince;
    }
}

TEST_F(PopupManagerTest, ClosingTheRatingWaitsAWeekOrFourAfterAVote) {
    // The waits are in minutes: 7 x 24 x 60 = 10080 without a vote and 28 x 24 x 60 = 40320 after
    // one.
    for (const auto& [voted, minutes] : std::vector<std::pair<bool, int>>{{false, 10080}, {true, 40320}}) {
        store().setBoolForKey(ISVOTED, voted);
        showPage()->closePopupVote(nullptr);
        EXPECT_EQ(store().getIntegerForKey(MINUTES_NEXT_POPUP_VOTE), kNow + minutes) << voted;
        EXPECT_EQ(store().getIntegerForKey(TIME_LAST_POPUP), kNow);
        // Closing also refills both counters, to 10 in total and 2 for the session, so elapsed
        // time alone does not make the rating due again.
        EXPECT_EQ(store().getIntegerForKey(ACTIONS_GAME_LEFT_TOTAL), 10);
        EXPECT_EQ(store().getIntegerForKey(ACTIONS_GAME_LEFT_SESSION), 2);
    }
}

TEST_F(PopupManagerTest, AVoteOfflineSaysSoInANoticeThatClosesItselfAndOnlineOpensTheReviews) {
    _bridge.connectionStatus = 0;
    PopupPage* page = showPage();
    // The vote is called directly on the page, without popup or gate, so that only the connection
    // status decides the outcome.
    page->voteAppOnStore(nullptr);
    ASSERT_NE(page->getmbox(), nullptr);
    EXPECT_EQ(page->getmbox()->getLabel()->getString(), TARVO_LocalizedString("noconnessione", ""));
    EXPECT_FALSE(store().getBoolForKey(ISVOTED, false));
    // Four and a half seconds outlast the notice; afterwards the page must have dropped its
    // pointer to it, not merely hidden it.
    _app.advance(4.5);
    EXPECT_EQ(page->getmbox(), nullptr) << "the notice closes itself";

    _bridge.connectionStatus = 1;
    // The same page votes again, which shows that the failed attempt leaves nothing behind that
    // blocks a later one.
    page->voteAppOnStore(nullptr);
    EXPECT_EQ(page->getmbox(), nullptr);
    EXPECT_TRUE(store().getBoolForKey(ISVOTED, false));
    EXPECT_EQ(_bridge.events().back(), (testing_support::RecordingBridge::Event{"Vote", "Popup", "Vote Click", 0}));
}

// The popup's vote button asks the gate; only its right answer votes.
TEST_F(PopupManagerTest, TheVoteButtonVotesOnlyThroughTheGate) {
    PopupPage* page = showPage();
    // The popup is opened directly, so counters and schedule play no part here.
    page->showPopupVote();
    TARVO_VotePopup* popup = votePopup(page);
    ASSERT_NE(popup, nullptr);
    _app.advance(1);
    tapOn(popup->getVoteButton());
    _app.advance(1.1);
    auto* gate = dynamic_cast<TARVO_KidsControlPopUp*>(popup->getChildByTag(TARVO_KidsControlPopUp::kTag));
    ASSERT_NE(gate, nullptr) << "the vote button asks the gate";
    // The tap alone must not count as a vote; the flag may change only after the right answer
    // below.
    EXPECT_FALSE(store().getBoolForKey(ISVOTED, false));
    int a = 0, b = 0;
    // The question is read from the label: "3 + 4 =" gives a = 3 and b = 4, and sscanf returns 2
    // for the two numbers converted. The answer buttons carry their number as tag, so the right
    // one here would be the child tagged 7.
    ASSERT_EQ(std::sscanf(gate->getSumLabel()->getString().c_str(), "%d + %d =", &a, &b), 2);
    tapOn(gate->getPanel()->getChildByTag(a + b));
    _app.stepFrames(2);
    EXPECT_TRUE(store().getBoolForKey(ISVOTED, false));
    EXPECT_EQ(_bridge.events().back(), (testing_support::RecordingBridge::Event{"Vote", "Popup", "Vote Click", 0}));
}

TEST_F(PopupManagerTest, RatingTurnMarkerSkipsExactlyOneTurn) {
    // The value 3 in ID_NEXT_POPUP is the marker that makes the rating pass up its turn although
    // the counters make it due.
    store().setIntegerForKey(ID_NEXT_POPUP, 3);
    chooseOnNewPage();
    EXPECT_EQ(votePopup(_page), nullptr);
    // The default of -1 tells a marker written back to 0 from a key that is absent.
    EXPECT_EQ(store().getIntegerForKey(ID_NEXT_POPUP, -1), 0);
    // The counters are not refilled between the two pages, so the skipped turn must leave the
    // rating due for the next one.
    chooseOnNewPage();
    EXPECT_NE(votePopup(_page), nullptr);
}

TEST_F(PopupManagerTest, ADueBannerComesBeforeTheRatingAndSetsItsRepeatTime) {
    // The counters from SetUp make the rating due as well, so its absence below shows that the
    // banner takes precedence.
    cacheBanner(5);
    chooseOnNewPage();
    ASSERT_NE(promoBox(_page), nullptr);
    EXPECT_EQ(votePopup(_page), nullptr);
    EXPECT_EQ(store().getIntegerForKey(TIME_LAST_POPUP), kNow);
    // The repeat time is given in hours and stored in minutes: 5 x 60 = 300 after now.
    EXPECT_EQ(store().getIntegerForKey(MINUTES_NEXT_POPUP_PROMO), kNow + 300);
    EXPECT_EQ(store().getIntegerForKey(ACTIONS_GAME_LEFT_TOTAL), 10);
    EXPECT_TRUE(store().getBoolForKey(BANNER_SHOWED));
    EXPECT_EQ(_bridge.events().back(),
              (testing_support::RecordingBridge::Event{"Banner", "View", "com.other", 0}));
}

TEST_F(PopupManagerTest, BannerIsRefusedWhenClickedShownWithoutRepeatSwitchedOffOrNotYetDue) {
    // Each row gives one reason for refusal: the key is set to the value on top of an otherwise
    // showable banner. The second row also needs a repeat time of 0, since its reason is a banner
    // already shown that has no repeat.
    struct Case {
        const char* name;
        int repeatHours;
        const char* key;
        bool value;
    };
    const Case cases[] = {
        {"clicked", 5, BANNER_CLICKED, true},
        {"shown once without repeat time", 0, BANNER_SHOWED, true},
        {"switched off", 5, BANNER_DISABLED, true},
    };
    for (const Case& c : cases) {
        _page = showPage();  // the page before, closing its rating popup, has set the schedule
        // Caching must come before the row's key is set, because it clears BANNER_DISABLED and
        // would undo the third row.
        cacheBanner(c.repeatHours);
        // Flags left by the row before are cleared, so that each refusal has a single cause.
        store().setBoolForKey(BANNER_CLICKED, false);
        store().setBoolForKey(BANNER_SHOWED, false);
        store().setBoolForKey(c.key, c.value);
        // Zero counters, no recent popup and no waiting time make the rating due, so a refused
        // banner must hand it the turn instead of leaving the page empty.
        store().setIntegerForKey(ACTIONS_GAME_LEFT_TOTAL, 0);
        store().setIntegerForKey(ACTIONS_GAME_LEFT_SESSION, 0);
        store().setIntegerForKey(TIME_LAST_POPUP, 0);
        store().setIntegerForKey(MINUTES_NEXT_POPUP_VOTE, 0);
        TARVO_PopupManager::sharedInstance()->chooseAndShowPopup();
        EXPECT_EQ(promoBox(_page), nullptr) << c.name;
        EXPECT_NE(votePopup(_page), nullptr) << c.name << ": the rating's turn";
    }
    // Caching again also lifts the switched-off flag left by the last row, so that only the time
    // set next, one minute ahead, stands in the way.
    cacheBanner(5);
    store().setIntegerForKey(MINUTES_NEXT_POPUP_PROMO, kNow + 1);
    EXPECT_FALSE(showPage()->showPopupPromoBanner()) << "not yet due";
}

TEST_F(PopupManagerTest, ABannerWhosePictureIsMissingOrBrokenIsNotShownAndChangesNothing) {
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken" : "missing");
        // The banner is first cached whole and made current, and its picture is spoilt only
        // afterwards; the manager therefore still knows a banner when the page tries to show it.
        cacheBanner(5);
        if (broken) {
            std::ofstream(_cache + "com.other_banner.png", std::ios::binary) << "not a picture";
        } else {
            std::remove((_cache + "com.other_banner.png").c_str());
        }
        // Counted before the page opens, so the comparison below covers the opening of the page as
        // well as the refused banner.
        const size_t events = _bridge.events().size();
        PopupPage* page = showPage();
        EXPECT_FALSE(page->showPopupPromoBanner());
        EXPECT_EQ(promoBox(page), nullptr);
        EXPECT_FALSE(store().getBoolForKey(BANNER_SHOWED, false));
        EXPECT_EQ(_bridge.events().size(), events) << "no view is reported";
    }
}

// At 80 % of a 1280 x 800 window: a wide banner takes the width, a tall one the height; the close button, a
// tenth of the height, sits on the top-right corner, moved in where it would stick out of the window.
TEST_F(PopupManagerTest, ThePromotionBoxFitsItsBannerToTheWindowWithTheCloseButtonOnItsCorner) {
    // Worked through: 80 % of the window is 1024 x 640. A 40 x 20 banner fills the width and
    // becomes 1024 x 512; a 20 x 40 one fills the height and becomes 320 x 640. At 100 % the box
    // is 1280 wide, so the close button, 80 high, moves in by half of that, from 1280 to 1240. The
    // 3000 x 1500 row has the shape of the first and must end at the same size.
    const struct {
        int width, height;
        float percent;
        eng::Size shown;
        eng::Vec2 close;
    } cases[] = {
        {40, 20, 80, {1024, 512}, {1024, 512}},
        {20, 40, 80, {320, 640}, {320, 640}},
        {40, 20, 100, {1280, 640}, {1240, 640}},
        {3000, 1500, 80, {1024, 512}, {1024, 512}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.percent));
        // The name holds only the width. The two rows of width 40 use the same picture, but a new
        // row with a known width and another height would share its file.
        const std::string path = _cache + "promo_" + std::to_string(c.width) + ".png";
        std::ofstream(path, std::ios::binary) << adv_test::pngBytes(c.width, c.height, _assets);
        // The box is never added to a page, so this reference is what keeps it alive during the
        // checks.
        eng::RefPtr<TARVO_PromoBox> box(TARVO_PromoBox::create(path, c.percent));
        ASSERT_TRUE(box);
        const eng::Node* panel = box->getPanel();
        EXPECT_NEAR(panel->getContentSize().width, c.shown.width, 0.01);
        EXPECT_NEAR(panel->getContentSize().height, c.shown.height, 0.01);
        const eng::Texture2D* picture = box->getBannerButton()->getTexture();
        // The large picture gives this check its force: 3000 pixels exceed the limit of 2 x 1024 =
        // 2048, so it must have been reduced while decoding.
        EXPECT_LT(picture->getWidth(), 2 * c.shown.width) << "decoded for the size it is shown at";
        // A lower bound is enough, as the total may include other pictures still held.
        EXPECT_GE(tarvo_detail::drawnPicturesHeld(), picture->getDecodedBytes()) << "and counted";
        const TARVO_Button* close = nullptr;
        // The close button is found by elimination: it is the button on the panel that is not the
        // banner itself.
        for (eng::Node* child : panel->getChildren()) {
            auto* button = dynamic_cast<TARVO_Button*>(child);
            if (button != nullptr && button != box->getBannerButton()) close = button;
        }
        ASSERT_NE(close, nullptr);
        EXPECT_NEAR(close->getBoundingBox().size.height, 80, 0.01);
        EXPECT_NEAR(close->getPosition().x, c.close.x, 0.01);
        EXPECT_NEAR(close->getPosition().y, c.close.y, 0.01);
    }
}

TEST_F(PopupManagerTest, TappedBannerIsMarkedClickedOnlyOnline) {
    cacheBanner(5);
    for (const int online : {0, 1}) {
        _bridge.connectionStatus = online;
        // Both flags are reset so that the second round can show the banner again and its click
        // mark comes from that round alone.
        store().setBoolForKey(BANNER_CLICKED, false);
        store().setBoolForKey(BANNER_SHOWED, false);
        PopupPage* page = showPage();
        ASSERT_TRUE(page->showPopupPromoBanner());
        promoBox(page)->onBannerClick(nullptr);
        EXPECT_EQ(store().getBoolForKey(BANNER_CLICKED), online == 1) << online;
    }
    // The online round runs last, so this is the event of its tap.
    EXPECT_EQ(_bridge.events().back(),
              (testing_support::RecordingBridge::Event{"Banner", "Tap", "com.other", 0}));
}

// The threaded road of a launch: every worker downloads while pages open and read what they prepare.
TEST_F(PopupManagerTest, PagesOpenWhileTheWorkersDownload) {
    std::vector<adv_test::AdItem> ads;
    std::vector<std::string> icons;
    // Each app gets its own picture, served before its link is put into a document, so a worker
    // following the link finds it.
    for (int i = 0; i < 6; ++i) {
        const std::string name = "pic" + std::to_string(i) + ".png";
        servePictures({name});
        ads.push_back({"com.app" + std::to_string(i), _server.pictureLink(name)});
        icons.push_back(_server.pictureLink(name));
    }
    servePictures({"banner.png"});
    _server.setDocument("getConfig_xml.php",
                        "<listConfigRoot><configRange>7391</configRange></listConfigRoot>");
    _server.setDocument("getAdv_xml.php", adv_test::advDocument(2, ads));
    _server.setDocument(
        "getBanner_xml.php",
        adv_test::bannerDocument(2, {{"com.other", _server.pictureLink("banner.png"), "https://p/x", 5}}));
    _server.setDocument("getDataStore_xml.php",
                        adv_test::storeDocument(2, {_server.pictureLink("banner.png")}, icons));
    _manager->loadTARVO_Config();
    _manager->loadTARVO_Adv();
    // Nothing waits between the pages, so they open and ask for their image while downloads may
    // still be running.
    for (int page = 0; page < 6; ++page) {
        showPage();
        _manager->loadCurrentAdvImage();
    }
    // The results are checked only after the workers have settled; before that, whether a picture
    // is there would depend on timing.
    ASSERT_TRUE(settle());
    EXPECT_TRUE(_manager->checkAdvImagesAndSetUDEF());
    EXPECT_TRUE(_manager->checkStoreImagesAndSetUDEF());
    EXPECT_EQ(_manager->getStoreFilename(), _data + "list_store_en.xml");
    // One more page is opened and settled before the banner is looked for. It is cached under its
    // app's id, although it was served as "banner.png".
    showPage();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(adv_test::fileExists(_cache + "com.other_banner.png"));
}

}  // namespace

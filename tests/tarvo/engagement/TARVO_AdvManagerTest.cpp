/*
 * Runs TARVO_AdvManager through whole rounds against a loopback server and checks what each round
 * leaves behind. A test sets the server's answer, calls a load method, lets settle run until the
 * answer has been dealt with, and then reads the manager, the key-value store, the data and cache
 * folders and the bridge's events. The order matters, since results are not there before settle.
 * State carries over between rounds of one test: the stored check number decides whether a later
 * document is taken, and the stored position decides which ad is shown next.
 */
#include "TARVO/engagement/TARVO_AdvManager.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "TARVO/engagement/detail/DrawnPicture.h"
#include "TARVO/frame/TARVO_UserDefault.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/localisation/TARVO_OdsReader.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "tests/tarvo/engagement/AdvManagerFixture.h"

namespace {

using adv_test::AdvManagerTest;
using adv_test::fileExists;
using adv_test::fileText;
using adv_test::kOwnPackage;
using Event = testing_support::RecordingBridge::Event;
using Hostile = testing_support::DataServerStandIn::Answer;

// A bridge that reports the app version it is given.
class VersionBridge : public testing_support::RecordingBridge {
public:
    std::string getAppVersion() override { return version; }
    std::string version = "1.0";
};

class AdvManagerRequestTest : public AdvManagerTest {
protected:
    // Base members are constructed first, so this bridge registers itself last and is the one the
    // manager asks. Tests of this fixture therefore set connectionStatus here and not on _bridge.
    // Its destructor sets the shared bridge to null and does not bring _bridge back.
    VersionBridge _versionBridge;  // stands in for the fixture's bridge while it lives
};

TEST_F(AdvManagerRequestTest, ConfigurationRequestCarriesVersionDaysFromInstallAndTestGroup) {
    struct Case {
        const char* version;
        int minutesSinceInstall;  // -1: no install date
        const char* sent;
    };
    // The version is packed as major * 10000 + minor * 100 + patch, with missing parts as 0:
    // "2.10.3" gives 21003 and "3" gives 30000. Days are rounded to the nearest: 2160 minutes are
    // 1.5 days and sent as 2, while 2016 minutes are 1.4 days and sent as 1.
    const Case cases[] = {
        {"1.2", -1, "&version=10200&daysFromInstall=0&configTestAB=3"},
        {"2.10.3", 2160, "&version=21003&daysFromInstall=2&configTestAB=3"},
        {"3", 2016, "&version=30000&daysFromInstall=1&configTestAB=3"},
    };
    _versionBridge.connectionStatus = 1;
    store().setIntegerForKey(GROUP_TEST_AB, 3);
    // The server keeps the bodies of all rounds, so the expected count grows by one per case. That
    // also catches a load that sends its request twice.
    size_t sent = 0;
    for (const Case& c : cases) {
        _versionBridge.version = c.version;
        // Install time and kNow are both in minutes. A stored 0 stands for no install date and has
        // to give 0 days, not the whole span up to kNow.
        store().setIntegerForKey(INSTALL_DATE,
                                 c.minutesSinceInstall < 0 ? 0 : adv_test::kNow - c.minutesSinceInstall);
        _manager->loadTARVO_Config();
        ASSERT_TRUE(settle());
        const auto bodies = _server.bodies("getConfig_xml.php");
        ASSERT_EQ(bodies.size(), ++sent) << c.version;
        EXPECT_EQ(bodies.back(), std::string("lang=en&appId=") + kOwnPackage + "&platform=android" + c.sent);
    }
}

TEST_F(AdvManagerRequestTest, OfflineNothingIsRequested) {
    _versionBridge.connectionStatus = 0;
    _manager->loadTARVO_Config();
    _manager->loadTARVO_Adv();
    _manager->loadTARVO_Store();
    _manager->loadTARVO_Banner();
    // Settling first gives a request that was wrongly queued the time to reach the server before
    // the bodies are counted.
    ASSERT_TRUE(settle());
    for (const char* script :
         {"getConfig_xml.php", "getAdv_xml.php", "getDataStore_xml.php", "getBanner_xml.php"}) {
        EXPECT_TRUE(_server.bodies(script).empty()) << script;
    }
}

TEST_F(AdvManagerTest, AdsArriveWithTheirPicturesAndTakeTurns) {
    servePictures({"a.png", "b.png", "c.png"});
    // Three of the six items have to drop out: the app's own package, the one whose link is the
    // word "null", and the one whose picture address has no extension to name a file by.
    const std::string document =
        adv_test::advDocument(3, {{"com.a", _server.pictureLink("a.png"), "https://a"},
                                  {kOwnPackage, _server.pictureLink("a.png")},
                                  {"com.b", _server.pictureLink("b.png"), "https://b"},
                                  {"com.null", _server.pictureLink("a.png"), "null"},
                                  {"com.noext", "no-extension"},
                                  {"com.c", _server.pictureLink("c.png"), "https://c"}});
    loadAds(document);
    // The ads request names only language and platform; the configuration and banner requests also
    // carry the app id.
    EXPECT_EQ(_server.bodies("getAdv_xml.php"), std::vector<std::string>{"lang=en&platform=android"});
    EXPECT_EQ(adNames(), (std::vector<std::string>{"com.a", "com.b", "com.c"}));
    EXPECT_EQ(store().getIntegerForKey(DATACHECK_FILE_ADV), 3);
    EXPECT_EQ(fileText(_data + "list_adv.xml"), document) << "kept as received";
    // A picture is cached under the item's name plus the extension of its link, not under the
    // server's file name: com.a with pics/a.png becomes com.a.png.
    for (const char* name : {"com.a.png", "com.b.png", "com.c.png"})
        EXPECT_TRUE(fileExists(_cache + name)) << name;
    // The flag read next is set by this check, not by the download itself.
    ASSERT_TRUE(_manager->checkAdvImagesAndSetUDEF());
    EXPECT_TRUE(store().getBoolForKey(ADV_IMAGES_DOWNLOADED));

    std::vector<std::string> shown;
    // Four draws over three ads take items 0, 1, 2 and 0 again, which leaves 1 as the next
    // position. Each draw also stores the link of the ad it shows, so the links record the order.
    for (int i = 0; i < 4; ++i) {
        eng::Sprite* sprite = _manager->loadCurrentAdvImage();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize().width, 8);
        shown.push_back(store().getStringForKey(LINK_CURRENT_ADV));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"https://a", "https://b", "https://c", "https://a"}));
    EXPECT_EQ(store().getIntegerForKey(POS_NEXT_ADV), 1);
}

// The menu shows an ad at its own size times a scale: however large the server made it, it is decoded for the
// window pixels it takes, read ahead on a worker, counted in the downloaded pictures' budget, and the ads still
// take their turns.
TEST_F(AdvManagerTest, AdsAreReadAheadAndDecodedForTheSizeTheyAreDrawnAt) {
    // 1600 x 1200 at a scale of 0.05 covers 80 x 60 pixels, so decoding at full size would take
    // 400 times the pixels that are drawn.
    const std::string large = adv_test::pngBytes(1600, 1200, _assets);
    _server.setPicture("a.png", large);
    _server.setPicture("b.png", large);
    loadAds(adv_test::advDocument(3, {{"com.a", _server.pictureLink("a.png"), "https://a"},
                                      {"com.b", _server.pictureLink("b.png"), "https://b"}}));
    constexpr float kDrawnScale = 0.05f;  // 80 x 60 window pixels
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    std::vector<std::string> shown;
    for (const char* picture : {"com.a.png", "com.b.png", "com.a.png"}) {
        SCOPED_TRACE(picture);
        // Reading ahead must not use up a turn: the draw below has to show this same ad, and the
        // following pass the next one.
        _manager->readCurrentAdvImageAhead(kDrawnScale);
        ASSERT_TRUE(runUntil([&] { return cache->getTextureForKey(_cache + picture) != nullptr; }))
            << "read ahead, the next ad is decoded and uploaded while frames run";
        // Textures are keyed by the full path of the cached file. The pointer is kept to show that
        // the draw reuses this texture and does not decode the picture again.
        const eng::Texture2D* ahead = cache->getTextureForKey(_cache + picture);
        eng::Sprite* sprite = _manager->loadCurrentAdvImage(kDrawnScale);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture(), ahead) << "the picture read ahead is the one shown";
        // The decoder may stop at up to twice the drawn size, so the limits are 160 x 120 and not
        // exactly 80 x 60.
        EXPECT_LE(ahead->getWidth(), 2 * 80);
        EXPECT_LE(ahead->getHeight(), 2 * 60);
        // The sprite's own scale makes up for the smaller texture, so callers can lay it out as if
        // it were full size. A content width of 160, for example, would need a scale of 10.
        EXPECT_FLOAT_EQ(sprite->getContentSize().width * sprite->getScaleX(), 1600) << "shown at its own size";
        EXPECT_FLOAT_EQ(sprite->getContentSize().height * sprite->getScaleY(), 1200);
        EXPECT_GE(tarvo_detail::drawnPicturesHeld(), ahead->getDecodedBytes()) << "counted in the budget";
        shown.push_back(store().getStringForKey(LINK_CURRENT_ADV));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"https://a", "https://b", "https://a"}));

    // After a, b and a this is the fourth turn, so it falls on b, this time without a read-ahead
    // call before it.
    eng::Sprite* unread = _manager->loadCurrentAdvImage(kDrawnScale);
    ASSERT_NE(unread, nullptr);
    EXPECT_LE(unread->getTexture()->getWidth(), 2 * 80) << "an ad not read ahead is decoded small on the spot";
    EXPECT_EQ(store().getStringForKey(LINK_CURRENT_ADV), "https://b");
}

TEST_F(AdvManagerTest, ANewerAdPictureUnderTheSameNameIsShownAndNotTheOneShownBefore) {
    servePictures({"a.png"});
    loadAds(adv_test::advDocument(3, {{"com.a", _server.pictureLink("a.png")}}));
    EXPECT_EQ(_manager->loadCurrentAdvImage()->getContentSize().width, 8);
    // The new picture is 5 wide where the old one was 8, so the width tells which is shown. Both
    // are cached as com.a.png, and a texture kept under that path would bring back the old one.
    _server.setPicture("a.png", adv_test::pngBytes(5, 4, _assets));
    // The check has to rise from 3 to 4, or the document would be ignored and the new picture
    // never fetched.
    loadAds(adv_test::advDocument(4, {{"com.a", _server.pictureLink("a.png")}}));
    EXPECT_EQ(_manager->loadCurrentAdvImage()->getContentSize().width, 5);
}

TEST_F(AdvManagerTest, OnlyAGreaterCheckReplacesTheAds) {
    servePictures({"a.png", "d.png"});
    loadAds(adv_test::advDocument(3, {{"com.a", _server.pictureLink("a.png")}}));
    // One draw moves the position off 0, so that keeping it and resetting it can be told apart
    // below. With a single ad the stored position is then 1, equal to the list's size: wrapping
    // happens at the next draw, not when the position is stored.
    _manager->loadCurrentAdvImage();
    const std::string cached = fileText(_data + "list_adv.xml");

    // An equal check is not greater, so the list, the cached file and the position all have to
    // stay as they were.
    loadAds(adv_test::advDocument(3, {{"com.d", _server.pictureLink("d.png")}}));
    EXPECT_EQ(adNames(), std::vector<std::string>{"com.a"});
    EXPECT_EQ(fileText(_data + "list_adv.xml"), cached);
    EXPECT_EQ(store().getIntegerForKey(POS_NEXT_ADV), 1);

    loadAds(adv_test::advDocument(4, {{"com.d", _server.pictureLink("d.png")}}));
    EXPECT_EQ(adNames(), std::vector<std::string>{"com.d"});
    EXPECT_EQ(store().getIntegerForKey(DATACHECK_FILE_ADV), 4);
    // The old position belonged to the old list, so a new list starts from its first item.
    EXPECT_EQ(store().getIntegerForKey(POS_NEXT_ADV), 0);
    EXPECT_TRUE(fileExists(_cache + "com.d.png"));
    EXPECT_TRUE(_manager->checkAdvImagesAndSetUDEF());
}

// A picture download killed while saving leaves its temporary; the next launch clears those of ended runs only.
TEST_F(AdvManagerTest, ALaunchRemovesThePartPicturesOfRunsThatHaveEnded) {
    // A child that exits at once provides a process id known to have ended. It leaves with _exit
    // so that it runs none of the test program's exit handlers and flushes none of its inherited
    // buffers.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    // Until it is waited for, an ended child still exists as a zombie and its id would still look
    // like a running process.
    waitpid(ended, nullptr, 0);
    // Temporaries are named .part-, process id, a number and the final name. The id is what
    // separates files of ended runs from those of running ones; .part-notes.png has none and so
    // does not match.
    const std::string abandoned = _cache + ".part-" + std::to_string(ended) + "-0-com.a.png";
    const std::string running = _cache + ".part-" + std::to_string(getpid()) + "-0-com.b.png";
    const std::string foreign = _cache + ".part-notes.png";
    for (const std::string& path : {abandoned, running, foreign}) std::ofstream(path) << "half";

    // Constructing a manager is enough to start the clearing: no load is called, and the object is
    // released straight away.
    TARVO_AdvManager* relaunched = new TARVO_AdvManager();
    relaunched->release();

    EXPECT_FALSE(fileExists(abandoned));
    EXPECT_TRUE(fileExists(running)) << "a run still saving keeps its file";
    EXPECT_TRUE(fileExists(foreign)) << "a name the cache did not write is left alone";
}

TEST_F(AdvManagerTest, MissingAdPictureResetsTheVersionAndShowsThePlaceholder) {
    servePictures({"a.png", "b.png"});
    loadAds(adv_test::advDocument(3, {{"com.a", _server.pictureLink("a.png"), "https://a"},
                                      {"com.b", _server.pictureLink("b.png"), "https://b"}}));
    std::remove((_cache + "com.b.png").c_str());
    // The check does more than answer: on finding a picture missing it also sets the stored
    // version to 0, which lets the next download repair the cache.
    EXPECT_FALSE(_manager->checkAdvImagesAndSetUDEF()) << "still not checked since the download";
    EXPECT_EQ(store().getIntegerForKey(DATACHECK_FILE_ADV), 0);
    // The first ad's picture is still on disk, yet one missing picture is enough for the
    // placeholder, which is 3 wide against 8 for the served ones. The empty link means a tap has
    // no address to open.
    eng::Sprite* sprite = _manager->loadCurrentAdvImage();
    EXPECT_EQ(sprite->getContentSize().width, 3) << "the placeholder";
    EXPECT_EQ(store().getStringForKey(LINK_CURRENT_ADV), "");

    // Check 3 was refused as a repeat in the equal-check test, but here it is compared with the
    // reset 0 and taken, which fetches both pictures again.
    loadAds(adv_test::advDocument(
        3, {{"com.a", _server.pictureLink("a.png")}, {"com.b", _server.pictureLink("b.png")}}));
    EXPECT_TRUE(fileExists(_cache + "com.b.png")) << "the reset version takes the same document as new";
    EXPECT_TRUE(_manager->checkAdvImagesAndSetUDEF());
}

TEST_F(AdvManagerTest, FailedAnswersAreReportedAndTheCachedAdsStay) {
    servePictures({"a.png"});
    loadAds(adv_test::advDocument(3, {{"com.a", _server.pictureLink("a.png")}}));
    const std::string cached = fileText(_data + "list_adv.xml");
    // The silent server would otherwise hold its case until the usual timeout; with one second it
    // soon ends as a transport failure.
    eng::HttpClient::shared().setTransferTimeout(std::chrono::seconds(1));
    struct Case {
        const char* name;
        std::function<void()> serve;
        std::string action;
        std::string label;  // the start of it for the transport failures
    };
    const std::string response = "AdvManager::onHttpRequestAdvCompleted response";
    // The unclosed document carries check 9, greater than the stored 3, so only the parse can
    // refuse it. In the 50 MB and cut-off cases the status had already arrived, hence code 200
    // with an error. With no answer there is no status and the code is 0. The size limit is 16 *
    // 1024 * 1024 bytes.
    const Case cases[] = {
        {"server error", [&] { _server.setDocument("getAdv_xml.php", "oops", 500); }, response,
         "Code: 500 Error: "},
        {"not XML", [&] { _server.setDocument("getAdv_xml.php", "<listAdvRoot><check>9</check>"); },
         "AdvManager::onHttpRequestAdvCompleted Parse Xml", "Error: Start-end tags mismatch"},
        {"50 MB", [&] { _server.setHostile("getAdv_xml.php", Hostile::Huge); }, response,
         "Code: 200 Error: response body larger than 16777216 bytes"},
        {"cut off", [&] { _server.setHostile("getAdv_xml.php", Hostile::Cut); }, response,
         "Code: 200 Error: "},
        {"no answer", [&] { _server.setHostile("getAdv_xml.php", Hostile::Silent); }, response,
         "Code: 0 Error: "},
    };
    for (const Case& c : cases) {
        c.serve();
        // Events pile up over the cases, so each is measured from its own start and must add
        // exactly one report.
        const size_t before = _bridge.events().size();
        _manager->loadTARVO_Adv();
        ASSERT_TRUE(settle()) << c.name;
        const auto events = _bridge.events();
        ASSERT_EQ(events.size(), before + 1) << c.name;
        EXPECT_EQ(events.back().category, "Error") << c.name;
        EXPECT_EQ(events.back().action, c.action) << c.name;
        // rfind from position 0 can match only at the start, so this is a prefix test. The
        // remaining wording comes from the transport or the parser and is left open.
        EXPECT_EQ(events.back().label.rfind(c.label, 0), 0u) << c.name << ": " << events.back().label;
        EXPECT_FALSE(_manager->getIsLoadingAdvData()) << c.name;
        EXPECT_EQ(fileText(_data + "list_adv.xml"), cached) << c.name;
        EXPECT_EQ(adNames(), std::vector<std::string>{"com.a"}) << c.name;
        EXPECT_TRUE(_manager->checkAdvImagesAndSetUDEF()) << c.name;
    }
}

TEST_F(AdvManagerTest, EveryDocumentReportsItsOwnFailures) {
    store().setBoolForKey(BANNER_DISABLED, false);
    for (const char* script : {"getConfig_xml.php", "getBanner_xml.php", "getDataStore_xml.php"}) {
        _server.setDocument(script, "busy", 503);
    }
    _manager->loadTARVO_Config();
    _manager->loadTARVO_Banner();
    _manager->loadTARVO_Store();
    ASSERT_TRUE(settle());
    std::vector<Event> events = _bridge.events();  // the answers arrive in any order
    std::sort(events.begin(), events.end(),
              [](const Event& a, const Event& b) { return a.action < b.action; });
    // Comparing whole lists rules out extra or repeated reports as well as missing ones. For a
    // plain 503 the text after "Error: " is empty.
    EXPECT_EQ(events,
              (std::vector<Event>{
                  {"Error", "AdvManager::onHttpRequestBannerCompleted response", "Code: 503 Error: ", 0},
                  {"Error", "AdvManager::onHttpRequestConfigCompleted response", "Code: 503 Error: ", 0},
                  {"Error", "AdvManager::onHttpRequestStoreCompleted response", "Code: 503 Error: ", 0},
              }));
    EXPECT_FALSE(_manager->getIsLoadingStoreData());
    // Reading with a default of -1 shows that the key was never written, so the time of the last
    // configuration is not moved by a failure.
    EXPECT_EQ(store().getIntegerForKey(TIME_REMOTE_CONFIG, -1), -1)
        << "a failed configuration is no configuration";
}

TEST_F(AdvManagerTest, NamesFromTheServerStayInsideTheCacheFolder) {
    servePictures({"p.png"});
    // Only the last part of name plus extension becomes the file name. "../../evil" with ".png"
    // gives evil.png inside the cache. "com.x/." with the bare "." of "p." gives "com.x/..", whose
    // last part is "..", so the item is dropped. The list still holds the first name as it was
    // sent.
    loadAds(adv_test::advDocument(
        1, {{"../../evil", _server.pictureLink("p.png")}, {"com.x/.", _server.pictureLink("p.")}}));
    EXPECT_EQ(adNames(), std::vector<std::string>{"../../evil"}) << "a file named \"..\" is no file";
    EXPECT_TRUE(fileExists(_cache + "evil.png"));
    EXPECT_FALSE(fileExists(_cache + "../../evil.png"));
    EXPECT_FALSE(fileExists(_cache + "../evil.png"));
}

TEST_F(AdvManagerTest, ConfigurationSetsItsValuesAndAsksForStoreAndBanners) {
    _server.setDocument("getConfig_xml.php",
                        "<listConfigRoot><configCode>77</configCode><configValue>9</configValue>"
                        "<configSequenceCount>4</configSequenceCount><configTestAB>2</configTestAB>"
                        "<configRange>7391</configRange><domainScript>https://x.example/</domainScript>"
                        "<configDebugMode></configDebugMode></listConfigRoot>");
    // Set to true beforehand, so that the false read below can only come from the empty
    // configDebugMode element: an empty element switches the mode off.
    store().setBoolForKey(DEBUG_MODE, true);
    _manager->loadTARVO_Config();
    ASSERT_TRUE(settle());
    EXPECT_EQ(_manager->getConfigCode(), 77);
    EXPECT_EQ(_manager->getConfigValue(), 9);
    EXPECT_EQ(_manager->getConfigSequenceCount(), 4);
    EXPECT_EQ(store().getIntegerForKey(GROUP_TEST_AB), 2);
    EXPECT_EQ(store().getStringForKey(UDEF_DOMAIN_SCRIPT), "https://x.example/");
    // The default is the opposite of the expected value here and in similar reads below, so a key
    // that was never written fails the test and cannot pass by luck.
    EXPECT_FALSE(store().getBoolForKey(BANNER_DISABLED, true));
    EXPECT_FALSE(store().getBoolForKey(DEBUG_MODE, true));
    EXPECT_EQ(store().getIntegerForKey(TIME_REMOTE_CONFIG), adv_test::kNow);
    // Nothing but the configuration was asked for, so these requests are its follow-ups. They are
    // expected at the loopback server even though the answer has just stored another domain.
    EXPECT_EQ(_server.bodies("getDataStore_xml.php").size(), 1u);
    EXPECT_EQ(_server.bodies("getBanner_xml.php"),
              std::vector<std::string>{std::string("lang=en&appId=") + kOwnPackage + "&platform=android"});

    // This answer turns banners off through configRange, and the switch already counts for the
    // follow-up of the same answer: the banner count stays at 1.
    _server.setDocument("getConfig_xml.php", "<listConfigRoot><configRange>1</configRange></listConfigRoot>");
    _manager->loadTARVO_Config();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(store().getBoolForKey(BANNER_DISABLED, false));
    EXPECT_EQ(_server.bodies("getBanner_xml.php").size(), 1u) << "no banners while they are switched off";
}

TEST_F(AdvManagerTest, AnalyticsShareOfAHundredAlwaysSamplesInAndOfZeroOrOneNever) {
    for (const auto& [share, enabled] :
         std::vector<std::pair<int, bool>>{{100, true}, {0, false}, {1, false}}) {
        _server.setDocument("getConfig_xml.php", "<listConfigRoot><configTrackVolumeAmplitude>" +
                                                     std::to_string(share) +
                                                     "</configTrackVolumeAmplitude></listConfigRoot>");
        // The draw depends on the random seed, so a single run could agree by chance. Twenty seeds
        // show that these shares leave nothing to the draw.
        for (uint32_t seed = 0; seed < 20; ++seed) {
            eng::Random::seed(seed);
            // A share equal to the stored one is not drawn again, so -1 makes each pass count as a
            // change and forces a new draw.
            store().setIntegerForKey(UDEF_TRACK_VOLUME_AMPLITUDE, -1);
            _manager->loadTARVO_Config();
            ASSERT_TRUE(settle());
            EXPECT_EQ(_manager->getConfigTrackAmplitudeEnabled(), enabled) << share << " seed " << seed;
            EXPECT_EQ(store().getBoolForKey(UDEF_TRACK_VOLUME_AMPLITUDE_ENABLED, !enabled), enabled);
            EXPECT_EQ(store().getIntegerForKey(UDEF_TRACK_VOLUME_AMPLITUDE), share);
        }
    }
}

TEST_F(AdvManagerTest, AnUnchangedShareKeepsItsEarlierDraw) {
    _server.setDocument("getConfig_xml.php",
                        "<listConfigRoot><configTrackVolumeAmplitude>50</configTrackVolumeAmplitude></listConfigRoot>");
    // The stored -1 differs from 50 and forces the first draw. Its result may be either way; the
    // test only asks that it stays.
    store().setIntegerForKey(UDEF_TRACK_VOLUME_AMPLITUDE, -1);
    _manager->loadTARVO_Config();
    ASSERT_TRUE(settle());
    const bool drawn = store().getBoolForKey(UDEF_TRACK_VOLUME_AMPLITUDE_ENABLED, false);
    // If each load drew again at even odds, twenty results would all match the first only about
    // once in a million (1 in 2^20).
    for (uint32_t seed = 0; seed < 20; ++seed) {
        eng::Random::seed(seed);
        _manager->loadTARVO_Config();
        ASSERT_TRUE(settle());
        EXPECT_EQ(store().getBoolForKey(UDEF_TRACK_VOLUME_AMPLITUDE_ENABLED, !drawn), drawn) << "seed " << seed;
    }
}

TEST_F(AdvManagerTest, TheConfigurationSwitchesCustomAnalyticsIdsAndCampaignOnlyTracking) {
    // The cases run in order on one store. Values above 0 switch on (1 and 2) and the others off
    // (0 and -1). The middle case has meaning only after the first has set both to true, and the
    // last shows that they can be switched back.
    const struct {
        const char* elements;
        bool customIds;
        bool campaignOnly;
    } cases[] = {
        {"<enableCustomAmplitudeId>1</enableCustomAmplitudeId><trackOnlyCampaignUsers>2</trackOnlyCampaignUsers>",
         true, true},
        {"", true, true},  // absent elements leave them as they were
        {"<enableCustomAmplitudeId>0</enableCustomAmplitudeId><trackOnlyCampaignUsers>-1</trackOnlyCampaignUsers>",
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elements);
        _server.setDocument("getConfig_xml.php", std::string("<listConfigRoot>") + c.elements + "</listConfigRoot>");
        _manager->loadTARVO_Config();
        ASSERT_TRUE(settle());
        EXPECT_EQ(store().getBoolForKey(UDEF_ENABLE_CUSTOM_AMPLTITUDE_ID, !c.customIds), c.customIds);
        EXPECT_EQ(store().getBoolForKey(UDEF_TRACK_ONLY_CAMPAIGN, !c.campaignOnly), c.campaignOnly);
    }
}

// A reset of the analytics user, only with custom ids on and for a greater value than the last: the id in use
// is kept as the previous one (an empty one is not) and the next start makes a new one.
TEST_F(AdvManagerTest, AnAnalyticsUserResetKeepsTheOldIdOnlyWithCustomIdsAndAGreaterValue) {
    TARVO_UserDefault* secure = TARVO_UserDefault::sharedUserDefault();
    // State carries over from case to case. The first leaves no stored value, so -1 is just the
    // read's default. The second stores 5 and moves u1 to the previous id. In the third 5 is not
    // greater than 5, so u2 stays. In the fourth 6 is greater, but the empty id must not overwrite
    // u1 as the previous one.
    const struct {
        bool customIds;
        int reset;
        const char* idBefore;
        int storedReset;
        const char* idAfter;
        const char* previous;
    } cases[] = {
        {false, 5, "u1", -1, "u1", ""},
        {true, 5, "u1", 5, "", "u1"},
        {true, 5, "u2", 5, "u2", "u1"},
        {true, 6, "", 6, "", "u1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.reset) + " " + c.idBefore);
        secure->setEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE, c.idBefore);
        // The switch and the reset travel in one answer, so the switch has to be applied before
        // the reset is judged: the second case depends on it.
        _server.setDocument("getConfig_xml.php", "<listConfigRoot><enableCustomAmplitudeId>" +
                                                     std::to_string(c.customIds ? 1 : 0) +
                                                     "</enableCustomAmplitudeId><configResetAmplitudeID>" +
                                                     std::to_string(c.reset) +
                                                     "</configResetAmplitudeID></listConfigRoot>");
        _manager->loadTARVO_Config();
        ASSERT_TRUE(settle());
        EXPECT_EQ(secure->getEncryptedIntegerForKey(UDEF_RESET_AMPLITUDE_ID, -1), c.storedReset);
        EXPECT_EQ(secure->getEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE), c.idAfter);
        EXPECT_EQ(secure->getEncryptedStringForKey(UDEF_PREVIOUS_AMPLITUDE_ID), c.previous);
    }
}

// A cached list that no longer parses is reported and shows nothing; the app goes on.
TEST_F(AdvManagerTest, ABrokenCachedAdOrBannerListIsReportedAndGivesNoItems) {
    // Both texts break off, one between elements and one inside a value, as a write cut short
    // might leave them.
    std::ofstream(_data + "list_adv.xml") << "<listAdvRoot><check>3</check><arrayAdv>";
    std::ofstream(_data + "list_banner.xml") << "<listBannerRoot><check>2";
    // These loads read the files directly and are finished on return, so no settle is needed and
    // the events come in the order of the calls.
    _manager->loadAdvList();
    _manager->loadBannerList();
    EXPECT_TRUE(adNames().empty());
    EXPECT_TRUE(_manager->getListBanner().empty());
    const auto events = _bridge.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].category, "Error");
    EXPECT_EQ(events[0].action, "AdvManager::loadAdvList Parse Xml");
    EXPECT_EQ(events[0].label.rfind("Error: ", 0), 0u) << events[0].label;
    EXPECT_EQ(events[1].action, "AdvManager::loadBannerList Parse Xml");
}

// The check is static and needs neither server nor manager, hence a plain TEST without the
// fixture.
TEST(AdvManagerLinkTest, OnlyWebAndStoreLinksAreOpened) {
    for (const char* link : {"https://play.google.com/store/apps/details?id=x", "http://a.example/",
                             "HTTPS://A/", "market://details?id=x"}) {
        EXPECT_TRUE(TARVO_AdvManager::isOpenableLink(link)) << link;
    }
    for (const char* link : {"", "null", "file:///etc/passwd", "javascript:alert(1)", "intent://x", "com.app",
                             "/local/path", "httpsx://a"}) {
        EXPECT_FALSE(TARVO_AdvManager::isOpenableLink(link)) << link;
    }
}

// Empties the online texts: both tables present, no row in them.
void clearOnlineStrings() {
    const std::string content =
        "<office:document-content><office:body><office:spreadsheet><table:table table:name=\"App "
        "Descriptions\"/>"
        "<table:table table:name=\"FAQ "
        "Descriptions\"/></office:spreadsheet></office:body></office:document-content>";
    // The reader is given a pointer into content, so content has to outlive both the reader and
    // the call that uses it.
    TARVO_OdsReader empty(reinterpret_cast<const uint8_t*>(content.data()), content.size());
    createLocalizedStringOnline(&empty, {"App Descriptions", "FAQ Descriptions"});
}

TEST_F(AdvManagerTest, OnlineStringsArriveOnTheMainThreadAndAreReadAgainAtTheNextLaunch) {
    clearOnlineStrings();
    _server.setSpreadsheet(
        fileText(testing_support::sourcePath("tests/data/ods/Localized_String_Online.ods")));
    _manager->loadOnlineLocalizedAsync();
    // No frame has run since the load, so even an answer that is already in must not show yet;
    // settle runs the frames that hand it over.
    EXPECT_STREQ(TARVO_LocalizedStringOnline("app_title", "app_title"), "app_title")
        << "nothing before the hand-over";
    ASSERT_TRUE(settle());
    EXPECT_STREQ(TARVO_LocalizedStringOnline("app_title", ""), "Savannah");
    EXPECT_TRUE(fileExists(_data + "Localized_String_Online.ods"));

    // With the texts in memory emptied and the bridge offline, "Savannah" can only come back from
    // the file saved above. Loading the configuration is what sets off that read, even without a
    // connection.
    clearOnlineStrings();
    _bridge.connectionStatus = 0;
    _manager->loadTARVO_Config();
    ASSERT_TRUE(settle()) << "the saved file is read on a worker";
    EXPECT_STREQ(TARVO_LocalizedStringOnline("app_title", ""), "Savannah") << "from the saved file";
    // Leaves no online texts behind for tests that run later in the same process.
    clearOnlineStrings();
}

}  // namespace

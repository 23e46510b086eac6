/*
 * Covers how banner and store documents are filtered, versioned and followed by their pictures. A
 * test serves a document, lets the manager load it, settles, and then compares the manager's lists
 * with the stored flags and the cached files. Documents carry a check number: a greater one
 * replaces what is cached, an equal one changes nothing, and a reset to 0 lets the same number in
 * again. Later steps within a test build on the state left by the earlier ones, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TARVO/engagement/TARVO_AdvManager.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "tests/tarvo/engagement/AdvManagerFixture.h"

namespace {

using adv_test::AdvManagerTest;
using adv_test::BannerItem;
using adv_test::fileExists;
using adv_test::kOwnPackage;

// Adds the banner loader and list to the common fixture; the store tests below need neither and
// use the base directly.
class AdvManagerBannerTest : public AdvManagerTest {
protected:
    void loadBanners(const std::string& document) {
        _server.setDocument("getBanner_xml.php", document);
        _manager->loadTARVO_Banner();
        ASSERT_TRUE(settle());
    }
    std::vector<std::string> bannerNames() const {
        std::vector<std::string> names;
        for (const auto& banner : _manager->getListBanner())
            names.push_back(banner->getName());
        return names;
    }
};

// Of the seven entries two survive. The exclusive banner of another app goes, and so does the own
// app's banner that is not exclusive; the own exclusive one stays unless it is a discount. A link
// of null or a picture without a file extension also drops an entry.
TEST_F(AdvManagerBannerTest, ExclusiveBannersStayInTheirOwnAppAndOwnDiscountsNeverShow) {
    const std::string img = "https://x/banner.png";
    loadBanners(adv_test::bannerDocument(1, {
                                                {"com.other", img},
                                                {"com.other.exclusive", img, "https://p", 0, 1, 0},
                                                {kOwnPackage, img, "https://p", 0, 0, 0},
                                                {kOwnPackage, img, "https://p", 0, 1, 0},
                                                {kOwnPackage, img, "https://p", 0, 1, 1},
                                                {"com.nolink", img, "null"},
                                                {"com.noext", "https://x/banner"},
                                            }));
    EXPECT_EQ(bannerNames(), (std::vector<std::string>{"com.other", kOwnPackage}));
    ASSERT_NE(_manager->getCurrentBanner(), nullptr);
    EXPECT_EQ(_manager->getCurrentBanner()->getName(), "com.other");
    // The cached name is the banner's name, then _banner, then the extension taken from the
    // picture's link.
    EXPECT_EQ(_manager->getCurrentBanner()->getFileName(), "com.other_banner.png");
    EXPECT_EQ(_manager->getListBanner()[1]->getExclusive(), true);
}

TEST_F(AdvManagerBannerTest, ANewerCampaignMayBeShownAgainAndAnEmptyListKeepsTheCurrentBanner) {
    loadBanners(adv_test::bannerDocument(1, {{"com.first", "https://x/a.png"}}));
    // Both flags are set by hand, as if the user had seen and clicked the banner, so that the test
    // can tell when a new campaign clears them.
    store().setBoolForKey(BANNER_CLICKED, true);
    store().setBoolForKey(BANNER_SHOWED, true);
    loadBanners(adv_test::bannerDocument(1, {{"com.second", "https://x/a.png"}}));
    EXPECT_EQ(_manager->getCurrentBanner()->getName(), "com.first") << "an equal check keeps the cache";
    EXPECT_TRUE(store().getBoolForKey(BANNER_CLICKED));

    loadBanners(adv_test::bannerDocument(2, {{"com.second", "https://x/a.png"}}));
    EXPECT_EQ(_manager->getCurrentBanner()->getName(), "com.second");
    // The default of true makes a missing key fail here: the flags have to be written as false,
    // not just be absent.
    EXPECT_FALSE(store().getBoolForKey(BANNER_CLICKED, true));
    EXPECT_FALSE(store().getBoolForKey(BANNER_SHOWED, true));
    EXPECT_EQ(store().getIntegerForKey(DATACHECK_FILE_BANNER), 2);

    // Check 3 is newer, so the empty list is taken over, yet the banner already chosen stays
    // current.
    loadBanners(adv_test::bannerDocument(3, {}));
    EXPECT_TRUE(bannerNames().empty());
    ASSERT_NE(_manager->getCurrentBanner(), nullptr);
    EXPECT_EQ(_manager->getCurrentBanner()->getName(), "com.second");
}

// Three rounds of startUpdateBanner: the first meets a 404 and leaves no file, the second
// downloads the picture, and the third finds it cached and sends nothing.
TEST_F(AdvManagerBannerTest, EveryPageFetchesTheMissingBannerPictureUntilItIsCached) {
    loadBanners(adv_test::bannerDocument(1, {{"com.other", _server.pictureLink("banner.png")}}));
    _manager->startUpdateBanner();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(fileExists(_cache + "com.other_banner.png")) << "the server has no picture yet";

    servePictures({"banner.png"});
    _manager->startUpdateBanner();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(fileExists(_cache + "com.other_banner.png"));
    // The failed first attempt is counted too, so the number is remembered and compared rather
    // than expected to be 1.
    const int fetched = _server.pictureRequests();
    _manager->startUpdateBanner();
    ASSERT_TRUE(settle());
    EXPECT_EQ(_server.pictureRequests(), fetched) << "a cached picture is not fetched again";
}

TEST_F(AdvManagerTest, StorePicturesArriveWithANewerDocumentOnly) {
    servePictures({"b1.png", "i1.png", "i2.png"});
    _server.setDocument("getDataStore_xml.php", adv_test::storeDocument(4, {_server.pictureLink("b1.png")},
                                                                        {_server.pictureLink("i1.png"),
                                                                         _server.pictureLink("i2.png")}));
    // Before any document has arrived there is nothing to verify, so the check must not report the
    // store as ready.
    EXPECT_FALSE(_manager->checkStoreImagesAndSetUDEF()) << "nothing cached";
    _manager->loadTARVO_Store();
    // The loading flag is up as soon as the call returns, before a single frame has run.
    EXPECT_TRUE(_manager->getIsLoadingStoreData());
    EXPECT_FALSE(_manager->checkStoreImagesAndSetUDEF()) << "not while loading";
    ASSERT_TRUE(settle());
    EXPECT_FALSE(_manager->getIsLoadingStoreData());
    for (const char* name : {"b1.png", "i1.png", "i2.png"})
        EXPECT_TRUE(fileExists(_cache + name)) << name;
    EXPECT_TRUE(_manager->checkStoreImagesAndSetUDEF());
    EXPECT_TRUE(store().getBoolForKey(STORE_IMAGES_DOWNLOADED));

    // Loading check 4 a second time still posts the request, but the answer must not lead to
    // picture downloads.
    const int fetched = _server.pictureRequests();
    _manager->loadTARVO_Store();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(_manager->getIsLoadingStoreData()) << "an equal check only clears the flag";
    EXPECT_EQ(_server.pictureRequests(), fetched);
}

TEST_F(AdvManagerTest, StoreDocumentWithoutIconsOrWithAMissingPictureIsRejected) {
    servePictures({"b1.png", "i1.png"});
    _server.setDocument("getDataStore_xml.php",
                        adv_test::storeDocument(4, {_server.pictureLink("b1.png")}, {}));
    _manager->loadTARVO_Store();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(_manager->checkStoreImagesAndSetUDEF());
    // The default of -1 shows that 0 was really stored. That 0 is what lets the next document with
    // check 4 count as newer.
    EXPECT_EQ(store().getIntegerForKey(DATACHECK_FILE_STORE, -1), 0);

    _server.setDocument("getDataStore_xml.php", adv_test::storeDocument(4, {_server.pictureLink("b1.png")},
                                                                        {_server.pictureLink("i1.png")}));
    _manager->loadTARVO_Store();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(_manager->checkStoreImagesAndSetUDEF()) << "the reset version takes the same check as new";
    std::remove((_cache + "i1.png").c_str());
    // Cleared so that the next call starts as it would after a download and not from the check
    // that has just passed; with i1.png gone it must fail and reset the version.
    store().setBoolForKey(STORE_IMAGES_DOWNLOADED, false);
    EXPECT_FALSE(_manager->checkStoreImagesAndSetUDEF());
    EXPECT_EQ(store().getIntegerForKey(DATACHECK_FILE_STORE, -1), 0);
}

}  // namespace

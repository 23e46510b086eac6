// The store panel and its grid: which store it shows, the grid's numbers and titles, taps behind the gate
// once per opening, and taps that were drags.
#include "TARVO/engagement/TARVO_Store_Panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "TARVO/engagement/TARVO_Store_Config.h"
#include "TARVO/engagement/TARVO_Store_GridScrollViewLayer.h"
#include "TARVO/engagement/TARVO_Store_LoopScroll.h"
#include "TARVO/engagement/detail/DrawnPicture.h"
#include "TARVO/frame/TARVO_MessageBox.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/gate/TARVO_KidsControlPopUp.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/harness/TestPaths.h"
#include "tests/tarvo/engagement/StorePanelTestSupport.h"

namespace {

using store_test::Item;
using store_test::StoreFixture;
namespace fs = std::filesystem;

// Reads the title from the first child that casts to a TARVO_LabelTTF and passes over all other
// children. A button without such a label gives an empty string, so a comparison fails with a
// readable mismatch. The button itself must not be null.
std::string titleOf(const TARVO_KidsControlButton2* button) {
    for (eng::Node* child : button->getChildren()) {
        if (auto* label = dynamic_cast<TARVO_LabelTTF*>(child)) return label->getString();
    }
    return "";
}

// StoreFixture brings the page, the harness, the bridge and the cache folder that the helpers
// below use. The tests follow one pattern: fill the cache if needed, open a panel, touch it
// through the harness, then read what reached the bridge.
class TARVO_Store_PanelTest : public ::testing::Test, public StoreFixture {
protected:
    // The cache check is set through a static call and so outlives a single test. Clearing it here
    // keeps a check that returns true from leaking into tests that expect the default store.
    ~TARVO_Store_PanelTest() override { TARVO_Store_Panel::setStoreCacheCheck(nullptr); }

    // Adds the panel to the page and lets 1.5 seconds pass before a test touches it. The page
    // holds the panel as its child, so a test closes it with removeFromParent and must not use the
    // pointer afterwards. Null means that create failed.
    TARVO_Store_Panel* open() {
        TARVO_Store_Panel* panel = TARVO_Store_Panel::create();
        if (panel == nullptr) return nullptr;
        page->addChild(panel, 103);
        harness.advance(1.5);
        return panel;
    }
    // Writes the downloaded store of the language and its pictures (copies of asset pictures) into the cache.
    void cacheStore(const std::vector<Item>& banners, const std::vector<Item>& icons) {
        write("list_store_en.xml", store_test::storeXml(banners, icons));
        for (const auto& items : {banners, icons}) {
            for (const Item& item : items) {
                std::string name = TARVO_Store_Config::pictureFileName(item.img);
                if (name.empty()) continue;
                // The shape of the copy follows the file name, not the list the item came from: a
                // banner whose link lacks the word "banner" would get the square icon's asset.
                std::string asset = name.find("banner") != std::string::npos ? "store_banner_forestband.png"
                                                                             : "store_icon_farmday.png";
                // Overwriting lets a test call this twice or name one picture in two items; a
                // plain copy would throw on the file that already exists.
                fs::copy_file(std::string(PEBBLETON_ASSETS_DIR) + "/" + asset, cache + "/" + name,
                              fs::copy_options::overwrite_existing);
            }
        }
    }
    // Searches by the item's data name, the first value of an Item, because the position in the
    // grid shifts when an item before it is dropped. Null means that the grid has no icon for that
    // name.
    TARVO_KidsControlButton2* iconNamed(TARVO_Store_Panel* panel, const std::string& name) {
        for (TARVO_KidsControlButton2* button : panel->getGrid()->getImages()) {
            if (TARVO_Store_GridScrollViewLayer::iconOf(button)->getDataName() == name) return button;
        }
        return nullptr;
    }
    bool gateShows(TARVO_Store_Panel* panel) {
        return panel->getChildByTag(TARVO_KidsControlPopUp::kTag) != nullptr;
    }
};

// Opens the panel three times: without a cache check, with a check that says complete but no file,
// and with both. Only the third opening may leave the default store, so neither condition is
// enough alone.
TEST_F(TARVO_Store_PanelTest, ShowsTheDefaultStoreUntilTheDownloadedOneIsComplete) {
    TARVO_Store_Panel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isDefaultStore()) << "no download has been told complete";
    EXPECT_EQ(panel->getConfig().getBanners().size(), 3u);
    EXPECT_NE(panel->getCarousel(), nullptr);
    EXPECT_FALSE(panel->getGrid()->getImages().empty());
    panel->removeFromParent();

    TARVO_Store_Panel::setStoreCacheCheck([] { return true; });
    panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isDefaultStore()) << "the downloaded file is missing";
    panel->removeFromParent();

    cacheStore({{"com.a", "https://d.example/p/banner_a.png", "A"}},
               {{"com.b", "https://d.example/p/icon_b.png", "B"}, {"com.c", "https://d.example/p/..", "C"}});
    panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isDefaultStore());
    ASSERT_EQ(panel->getGrid()->getImages().size(), 1u)
        << "a picture link without a plain file name is dropped";
    // The full path proves that the picture comes from the cache folder and not from an asset of
    // the same name.
    EXPECT_EQ(panel->getGrid()->getImages()[0]->getfilename(), cache + "/icon_b.png");
    ASSERT_NE(panel->getCarousel(), nullptr);
    EXPECT_EQ(panel->getCarousel()->getObjects()[0]->getfilename(), cache + "/banner_a.png");
}

TEST_F(TARVO_Store_PanelTest, MissingPictureIsSkippedAndAsksForTheStoreAgain) {
    // Starts from a value other than 0, so the 0 read at the end can only have been written while
    // the panel opened. The fallback of -1 there tells a deleted key from a stored 0.
    eng::KeyValueStore::shared().setIntegerForKey(DATACHECK_FILE_STORE, 5);
    cacheStore({}, {{"com.b", "https://d.example/p/icon_b.png", "B"}});
    // Replaces the list cacheStore has just written. The new list names icon_c.png, which was
    // never copied; handing both items to cacheStore would have created both files and left
    // nothing missing.
    write("list_store_en.xml", store_test::storeXml({}, {{"com.b", "https://d.example/p/icon_b.png", "B"},
                                                         {"com.c", "https://d.example/p/icon_c.png", "C"}}));
    TARVO_Store_Panel::setStoreCacheCheck([] { return true; });
    TARVO_Store_Panel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getGrid()->getImages().size(), 1u);
    EXPECT_EQ(panel->getCarousel(), nullptr) << "no banner: the grid alone";
    EXPECT_EQ(eng::KeyValueStore::shared().getIntegerForKey(DATACHECK_FILE_STORE, -1), 0);
}

// A picture file of that size in the folder, as PNG or JPEG by the name's extension.
std::string bigPicture(const std::string& folder, const std::string& name, int side) {
    // Four bytes a pixel: a side of 1200 needs 5,760,000 bytes. Casting the first factor makes the
    // whole product a size_t instead of an int.
    std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 4);
    // The cast keeps the low eight bits, so the values run through the byte range again and again.
    // The second term moves the pattern on by one every 4096 bytes: byte 0 is 0, byte 4096 is 1.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 + i / 4096);
    eng::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), side, side, true);
    const std::string path = folder + "/" + name;
    image.saveToFile(path);
    return path;
}

// Decoded at full size with four bytes a pixel, the 23 JPEGs alone would take 23 x 5,760,000 =
// 132,480,000 bytes. The test checks each picture against its drawn size, then the sum of all
// textures against the budget.
TEST_F(TARVO_Store_PanelTest, PicturesAreDecodedForTheirDrawnSizeAndStayWithinTheBudgetTogether) {
    const std::string scratch = testing_support::testScratchDir("pictures");
    const std::string jpeg = bigPicture(scratch, "big.jpg", 1200);
    const std::string png = bigPicture(scratch, "big.png", 512);
    std::vector<Item> banners;
    std::vector<Item> icons;
    // Gives each item a file of its own, so that no two items can share a texture by sharing a
    // path. The copy does not overwrite, so a repeated name throws; icon0.jpg and icon0.png differ
    // by their extension.
    const auto add = [&](std::vector<Item>& items, const std::string& name, const std::string& from) {
        fs::copy_file(from, cache + "/" + name);
        items.push_back({"com.test." + name, "https://d.example/p/" + name, "T"});
    };
    for (int i = 0; i < 3; ++i) add(banners, "banner" + std::to_string(i) + ".jpg", jpeg);
    for (int i = 0; i < 20; ++i) add(icons, "icon" + std::to_string(i) + ".jpg", jpeg);
    for (int i = 0; i < 4; ++i) add(icons, "icon" + std::to_string(i) + ".png", png);
    // Writes the list directly, because cacheStore would overwrite the big pictures with copies of
    // the small assets.
    write("list_store_en.xml", store_test::storeXml(banners, icons));
    TARVO_Store_Panel::setStoreCacheCheck([] { return true; });
    TARVO_Store_Panel* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->isDefaultStore());
    ASSERT_NE(panel->getCarousel(), nullptr);

    // A set of pointers counts a texture once even when several buttons draw it.
    std::set<const eng::Texture2D*> textures;
    int jpegIcons = 0;
    for (TARVO_KidsControlButton2* icon : panel->getGrid()->getImages()) {
        textures.insert(icon->getTexture());
        // The comparison adds 1 for a JPEG and 0 otherwise. Only the JPEG count is checked
        // afterwards, so the test leaves open how many of the four PNG icons are shown.
        jpegIcons += icon->getfilename().find(".jpg") != std::string::npos;
        // The content size is the decoded picture, the bounding box its drawn size. For an icon
        // drawn 200 wide, a 1200 JPEG decoded to 300 passes, while 600 fails because it is not
        // under 400.
        EXPECT_LT(icon->getContentSize().width, 2 * icon->getBoundingBox().size.width) << icon->getfilename();
    }
    EXPECT_EQ(jpegIcons, 20) << "every JPEG, decoded at a fraction of its size, fits";
    for (TARVO_KidsControlButton2* banner : panel->getCarousel()->getObjects()) {
        textures.insert(banner->getTexture());
        EXPECT_LT(banner->getContentSize().height, 2 * banner->getBoundingBox().size.height);
    }
    size_t decoded = 0;
    for (const eng::Texture2D* texture : textures) decoded += texture->getDecodedBytes();
    EXPECT_LE(decoded, tarvo_detail::kDecodedPictureBudget);
}

// The limit counts the dots: "Seventeen letters" has 17 characters and keeps its first 13 plus
// three dots, 16 in all. "Sixteen  letters" has two spaces to reach exactly 16 and stays whole,
// which pins the boundary.
TEST_F(TARVO_Store_PanelTest, TitlesLongerThanSixteenCharactersAreShortened) {
    cacheStore({}, {{"com.a", "a.png", "Seventeen letters"},
                    {"com.b", "b.png", "Sixteen  letters"},
                    {"com.c", "c.png", "Memory"}});
    TARVO_Store_Panel::setStoreCacheCheck([] { return true; });
    TARVO_Store_Panel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(titleOf(iconNamed(panel, "com.a")), "Seventeen let...");
    EXPECT_EQ(titleOf(iconNamed(panel, "com.b")), "Sixteen  letters");
    EXPECT_EQ(titleOf(iconNamed(panel, "com.c")), "Memory");
}

TEST_F(TARVO_Store_PanelTest, TapBehindTheGateOncePerOpening) {
    TARVO_Store_Panel* panel = open();
    ASSERT_NE(panel, nullptr);
    TARVO_KidsControlButton2* first = panel->getGrid()->getImages()[0];
    TARVO_KidsControlButton2* second = panel->getGrid()->getImages()[1];
    tapOn(first);
    harness.stepFrames(2);
    EXPECT_TRUE(gateShows(panel));
    EXPECT_TRUE(bridge.calls.empty());
    // Calls the unlock handler directly instead of solving the gate. The panel then carries out
    // the tap it held back, which is why the store call and the event appear only now.
    panel->onKidsControlUnlock(nullptr);
    EXPECT_EQ(bridge.calls, std::vector<std::string>{"store com.quillbox.oceanfriends"});
    EXPECT_EQ(bridge.events().back().category, "Store");
    EXPECT_EQ(bridge.events().back().action, "Icon");
    EXPECT_EQ(bridge.events().back().label, "com.quillbox.oceanfriends");
    // The direct unlock call leaves the popup among the panel's children. It has to go by hand, or
    // gateShows would still find it after the second tap.
    panel->getChildByTag(TARVO_KidsControlPopUp::kTag)->removeFromParent();

    tapOn(second);
    harness.stepFrames(2);
    EXPECT_FALSE(gateShows(panel)) << "the gate was passed for this opening";
    EXPECT_EQ(bridge.calls.size(), 2u);
    panel->removeFromParent();

    // A passed gate counts for one panel object only. The icons of the first panel went with it,
    // so the tap below takes its icon from the new grid.
    panel = open();
    ASSERT_NE(panel, nullptr);
    tapOn(panel->getGrid()->getImages()[1]);
    harness.stepFrames(2);
    EXPECT_TRUE(gateShows(panel)) << "a new opening asks again";
}

// A link item opens only a web or store page, as the banner's tap does; anything else the server names does not.
TEST_F(TARVO_Store_PanelTest, LinkItemsOpenOnlyWebAndStoreLinks) {
    TARVO_Store_Panel::setStoreCacheCheck([] { return true; });
    // The fourth value is the item's link. All three items have a valid picture, so each gets an
    // icon and the difference can only show when it is tapped.
    cacheStore({}, {{"web", "https://d.example/p/icon_w.png", "W", "https://site.example/game"},
                    {"file", "https://d.example/p/icon_f.png", "F", "file:///etc/passwd"},
                    {"shell", "https://d.example/p/icon_s.png", "S", "javascript:alert(1)"}});
    TARVO_Store_Panel* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->isDefaultStore());
    // No tap is waiting at this point, so the unlock only marks the gate as passed and adds no
    // call to the bridge.
    panel->onKidsControlUnlock(nullptr);  // the gate passed for this opening
    for (const char* name : {"web", "file", "shell"}) {
        TARVO_KidsControlButton2* icon = iconNamed(panel, name);
        ASSERT_NE(icon, nullptr) << name;
        tapOn(icon);
        harness.stepFrames(2);
    }
    // Comparing the whole list shows both that the web link was opened once and that the two taps
    // after it added nothing.
    EXPECT_EQ(bridge.calls, std::vector<std::string>{"url https://site.example/game"});
}

TEST_F(TARVO_Store_PanelTest, InstalledAppsOpenAtOnceAndOfflineTapsSaySo) {
    TARVO_Store_Panel* panel = open();
    ASSERT_NE(panel, nullptr);
    // Set after the panel is open and before the tap, so the installed state has to be looked up
    // at the tap. The name matches the first icon only.
    bridge.installed = "com.quillbox.oceanfriends";
    tapOn(panel->getGrid()->getImages()[0]);
    harness.stepFrames(2);
    EXPECT_FALSE(gateShows(panel));
    EXPECT_EQ(bridge.calls, std::vector<std::string>{"store com.quillbox.oceanfriends"});

    // With status 0 the tap on the second icon, which is not installed, ends in the message box
    // before the gate is asked.
    bridge.connectionStatus = 0;
    tapOn(panel->getGrid()->getImages()[1]);
    harness.stepFrames(2);
    EXPECT_FALSE(gateShows(panel));
    ASSERT_NE(panel->getmbox(), nullptr);
    EXPECT_EQ(panel->getmbox()->getLabel()->getString(), "No internet connection. Please try again later.");
}

TEST_F(TARVO_Store_PanelTest, ATapThatScrolledTheGridOpensNothing) {
    TARVO_Store_Panel* panel = open();
    ASSERT_NE(panel, nullptr);
    TARVO_KidsControlButton2* icon = panel->getGrid()->getImages()[0];
    eng::Vec2 point = icon->convertToWorldSpaceAR(eng::Vec2());
    // World coordinates count up from the bottom, touches down from the top. In a window 768 high,
    // a world y of 600 is a touch at 168.
    float y = static_cast<float>(height) - point.y;
    float drag = panel->getGrid()->getViewSize().height * 0.15f;
    harness.touchDown(0, point.x, y);
    // The finger goes 15 percent of the grid's height up the screen and returns to where it
    // started. Release and press lie on the same point of the icon, so only the grid's memory of
    // the drag can hold the tap back.
    harness.touchMove(0, point.x, y - drag / 2);
    harness.touchMove(0, point.x, y - drag);
    harness.touchMove(0, point.x, y);
    harness.touchUp(0, point.x, y);
    harness.stepFrames(2);
    EXPECT_TRUE(panel->getGrid()->isDragged());
    EXPECT_FALSE(gateShows(panel));
    EXPECT_TRUE(bridge.calls.empty());
}

TEST_F(TARVO_Store_PanelTest, DraggedBannerOpensNothingWhileATappedOneAsksTheGate) {
    TARVO_Store_Panel* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getCarousel(), nullptr);
    TARVO_KidsControlButton2* centre = panel->getCarousel()->getPlaceHolders()[2];
    // Half the content size gives the middle of the banner wherever its anchor lies.
    eng::Vec2 point = centre->convertToWorldSpace(
        eng::Vec2(centre->getContentSize().width / 2, centre->getContentSize().height / 2));
    float y = static_cast<float>(height) - point.y;
    harness.touchDown(0, point.x, y);
    harness.stepFrames(1);
    // Moves sideways in two steps of 6 percent of the window's width with a frame between them,
    // then holds still for 40 frames before lifting, so the release comes without a swing.
    harness.touchMove(0, point.x + width * 0.06f, y);
    harness.stepFrames(1);
    harness.touchMove(0, point.x + width * 0.12f, y);
    harness.stepFrames(40);
    harness.touchUp(0, point.x + width * 0.12f, y);
    harness.stepFrames(30);
    EXPECT_FALSE(gateShows(panel));

    // Fetches the placeholder and its position again after the drag, since neither need be what it
    // was before.
    centre = panel->getCarousel()->getPlaceHolders()[2];
    point = centre->convertToWorldSpace(
        eng::Vec2(centre->getContentSize().width / 2, centre->getContentSize().height / 2));
    harness.tap(point.x, static_cast<float>(height) - point.y);
    harness.stepFrames(2);
    EXPECT_TRUE(gateShows(panel));
    panel->onKidsControlUnlock(nullptr);
    ASSERT_EQ(bridge.calls.size(), 1u);
    EXPECT_EQ(bridge.events().back().action, "Banner");
}

// Worked for 1024 x 768: the border is 25.6, a cell (1024 - 51.2) / 5 = 194.56 and the gap 38.912.
// An icon is therefore 155.648 wide, and the first one has its centre at 25.6 + 97.28 = 122.88.
TEST(TARVO_Store_GridNumbers, ColumnsCellsAndBordersFollowTheWindow) {
    struct Case {
        int width;
        int height;
        int columns;
    };
    for (const Case& c : std::vector<Case>{{1024, 768, 5}, {2160, 1080, 5}, {768, 1024, 4}, {600, 1200, 3}}) {
        // Built inside the loop so that each case gets a window of its own size and its own page,
        // torn down before the next.
        StoreFixture fixture(c.width, c.height);
        TARVO_Store_Panel* panel = TARVO_Store_Panel::create();
        ASSERT_NE(panel, nullptr);
        fixture.page->addChild(panel);
        TARVO_Store_GridScrollViewLayer* grid = panel->getGrid();
        ASSERT_EQ(grid->getObjectsCol(), c.columns) << c.width;
        float w = static_cast<float>(c.width);
        float border = w * 0.025f;
        float cell = (w - 2 * border) / static_cast<float>(c.columns);
        float gap = cell * 0.2f;
        const auto& icons = grid->getImages();
        ASSERT_GT(icons.size(), 2u);
        EXPECT_NEAR(icons[0]->getBoundingBox().size.width, cell - gap, 0.01f) << c.width;
        EXPECT_NEAR(icons[0]->getPositionX(), border + cell / 2, 0.01f) << c.width;
        EXPECT_NEAR(icons[1]->getPositionX() - icons[0]->getPositionX(), cell, 0.01f) << c.width;
        EXPECT_GT(icons[0]->getPositionY(), icons[c.columns]->getPositionY())
            << "the first row is at the top";
        // The smallest offset shows the first row and the largest the last one, which the
        // screenshots of the next test use to reach the end.
        EXPECT_EQ(grid->getContentOffset(), grid->minContainerOffset()) << "scrolled to the top";
    }
}

TEST(TARVO_Store_Shapes, PanelOnEveryScreenShape) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{
             {1024, 768}, {1280, 800}, {1920, 1080}, {2160, 1080}, {768, 1024}}) {
        StoreFixture fixture(w, h);
        TARVO_Store_Panel* panel = TARVO_Store_Panel::create();
        ASSERT_NE(panel, nullptr);
        fixture.page->addChild(panel);
        fixture.harness.advance(1.5);
        const eng::Rect close = panel->getCloseButton()->getBoundingBox();
        // Tests the lower left corner of the close button, not its whole area.
        EXPECT_TRUE(eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)).containsPoint(close.origin))
            << w;
        std::string name =
            testing_support::scratchDir("store_" + std::to_string(w) + "x" + std::to_string(h)) + "/store";
        // The pictures are saved for looking at and compared with nothing; the test only demands
        // that they can be written.
        EXPECT_TRUE(fixture.harness.saveScreenshot(name + ".png", nullptr));
        panel->getGrid()->setContentOffset(panel->getGrid()->maxContainerOffset());
        // The new offset reaches the screen with the next drawn frame.
        fixture.harness.stepFrames(1);
        EXPECT_TRUE(fixture.harness.saveScreenshot(name + "_end.png", nullptr));
    }
}

}  // namespace

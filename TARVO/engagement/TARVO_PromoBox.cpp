/*
 * Builds a popup from a banner picture and a close button on its upper right corner, sized as a
 * percentage of the window. The picture is cached first and the banner button is then created from
 * the same path; if either step fails, init returns false before adding a child. A tap reaches
 * onBannerClick, which takes the link from TARVO_AdvManager's current banner at that moment, not
 * from the box. Online or not, the tap ends in the same handler as the close button.
 */
#include "TARVO/engagement/TARVO_PromoBox.h"

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/engagement/TARVO_AdvManager.h"
#include "TARVO/engagement/detail/DrawnPicture.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/localisation/TARVO_Network.h"
#include "TARVO/touch/TARVO_Button.h"
#include "engine/base/Create.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// The close button's side as a share of the window's shorter side: 60 in a window of 600 by 1000.
constexpr float kCloseShare = 0.1f;

}  // namespace

TARVO_PromoBox* TARVO_PromoBox::create(const std::string& picturePath, float percent) {
    auto* box = new TARVO_PromoBox();
    return eng::autoreleaseIfInitialised(box, box->init(picturePath, percent));
}

bool TARVO_PromoBox::init(const std::string& picturePath, float percent) {
    if (!TARVO_PanelLayer::init())
        return false;
    // Decoded for the size it is shown at, and only while the downloaded pictures' budget has room for it.
    const eng::Size& window = getScreenSize();
    const tarvo_detail::DrawnAt drawn =
        tarvo_detail::DrawnAt::fitting(percent / 100 * window.width, percent / 100 * window.height);
    // Being past the budget also counts as failure: the box has no placeholder to fall back on.
    if (tarvo_detail::cacheDrawnPicture(picturePath, drawn) != tarvo_detail::Cached::Yes)
        return false;
    _bannerButton = TARVO_KidsControlButton2::create(picturePath.c_str());
    TARVO_Button* close = TARVO_Button::create("X_banner.png");
    if (_bannerButton == nullptr || close == nullptr)
        return false;
    const eng::Size& visible = getScreenSize();
    eng::Node* panel = eng::Node::create();
    panel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addChild(panel);
    setPanel(panel);

    const eng::Size picture = _bannerButton->getContentSize();
    // Compares the proportions to find which side limits the size. At 80 percent in a 1000 by 500
    // window, a 400 by 400 picture is bound by height: 0.8 * 500 / 400 = 1. An 800 by 200 picture
    // is bound by width: 0.8 * 1000 / 800 = 1.
    const bool tallerThanWindow = picture.width / picture.height <= visible.width / visible.height;
    _bannerButton->setScale(tallerThanWindow ? percent / 100 * visible.height / picture.height
                                             : percent / 100 * visible.width / picture.width);
    _bannerButton->setAnchorPoint(eng::Vec2(0, 0));
    _bannerButton->setEnableSemplifiedKidsControl(true);
    _bannerButton->setSelectorRelease(this, eng::selector(&TARVO_PromoBox::onBannerClick));
    panel->addChild(_bannerButton);
    const eng::Size size(picture.width * _bannerButton->getScale(),
                         picture.height * _bannerButton->getScale());
    // The panel takes the scaled size, so its centre anchor is the picture's centre and its upper
    // right corner is the picture's.
    panel->setContentSize(size);

    const float closeSide = kCloseShare * (visible.width <= visible.height ? visible.width : visible.height);
    close->setScale(closeSide / close->getContentSize().width);
    close->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The panel stands in the window's middle: a corner button that would stick out is moved back in.
    const float overRight = 0.5f * (visible.width + size.width + closeSide) - visible.width;
    // The close button is centred on the corner, so half of it sticks out. With a window 500 high,
    // a panel of 480 and a side of 50, the overhang is 0.5 * 1030 - 500 = 15. A panel of 400 gives
    // -25, which the max below turns into no shift.
    const float overTop = 0.5f * (visible.height + size.height + closeSide) - visible.height;
    const float scale = panel->getScale();
    // The overhang is in window units and the position in the panel's, hence the division by the
    // panel's scale.
    close->setPosition(size.width - std::max(overRight, 0.0f) / scale,
                       size.height - std::max(overTop, 0.0f) / scale);
    close->setSelectorPressed(this, eng::selector(&TARVO_PromoBox::onBtnCloseClick));
    panel->addChild(close);
    TARVO_Bridge::sharedBridge()->trackScreen("Promo Banner");
    return true;
}

void TARVO_PromoBox::onBannerClick(eng::Ref* sender) {
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    if (TARVO_Network::sharedInstance()->checkConnection()) {
        // Set only with a connection, so a tap made offline does not use up the banner.
        store.setBoolForKey(BANNER_CLICKED, true);
        store.flush();
        const TARVO_Banner* banner = TARVO_AdvManager::sharedInstance()->getCurrentBanner();
        if (banner != nullptr && !banner->getLinkAndroid().empty()) {
            // Tracked before the link is tested, so a tap counts even when the link is not
            // openable.
            TARVO_Bridge::sharedBridge()->trackEvent("Banner", "Tap", banner->getName(), 0);
            if (TARVO_AdvManager::isOpenableLink(banner->getLinkAndroid())) {
                TARVO_Bridge::sharedBridge()->openURL(banner->getLinkAndroid());
            }
        }
    }
    onBtnCloseClick(sender);
}

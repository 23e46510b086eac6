/*
 * Builds the store screen and takes a tap on an icon or banner through to the app, store or link
 * behind it. init reads the configuration, from the cache if allowed and else from the default
 * file, and builds the grid with the carousel inside its scrolled content, then the header. Both
 * click handlers drop touches that became drags and pass the item to tap, which checks
 * installation, connection and the parental gate before open runs. Buttons and the pending item
 * point into the configuration, so it must stay alive and unchanged while they are in use.
 */
#include "TARVO/engagement/TARVO_Store_Panel.h"

#include <utility>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/engagement/TARVO_AdvManager.h"
#include "TARVO/engagement/TARVO_Store_Config.h"
#include "TARVO/engagement/TARVO_Store_GridScrollViewLayer.h"
#include "TARVO/engagement/TARVO_Store_LoopScroll.h"
#include "TARVO/frame/TARVO_Settings.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/gate/TARVO_KidsControlPopUp.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/localisation/TARVO_Network.h"
#include "TARVO/touch/TARVO_Button.h"
#include "engine/base/Create.h"
#include "engine/render/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/time/Director.h"

namespace {

constexpr float kGridShare = 0.9f;
constexpr float kHeaderShare = 0.1f;
constexpr float kCloseShare = 0.09f;
constexpr float kCloseInset = 0.55f;
constexpr float kNoticeSeconds = 4;

std::function<bool()>& storeCacheCheck() {
    // One check is shared by all panels and is empty until set. init asks it once, so it must be
    // set before a panel is created to have an effect on it.
    static std::function<bool()> check;
    return check;
}

// A picture stretched to the size, anchored and placed as given; null when it is missing.
template <typename Picture>
Picture* stretched(const char* file, const eng::Size& size, const eng::Vec2& anchor,
                   const eng::Vec2& position) {
    Picture* picture = Picture::create(file);
    if (picture == nullptr) return nullptr;
    const eng::Size& own = picture->getContentSize();
    // The axes scale separately, so proportions may change: a picture of 400 by 250 filling 1000
    // by 500 gets 2.5 and 2.
    picture->setScale(size.width / own.width, size.height / own.height);
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
    return picture;
}

const char* closePictureFor(const eng::Size& window) {
    return window.width > window.height ? "store_btn_close_landscape.png" : "store_btn_close_portrait.png";
}

const char* logoPictureFor(const eng::Size& window) {
    // addHeader scales the logo by height alone and never fits it to the width, so the choice of
    // picture is what adapts it to a narrow portrait window.
    const bool standard =
        window.width > window.height || TARVO_Layer::getAspectRatio(window) == TARVO_Layer::ASPECT_4_3;
    return standard ? "store_logo_header_standard.png" : "store_logo_header_small.png";
}

}  // namespace

std::vector<eng::PictureRequest> TARVO_Store_Panel::picturesOfPanel() {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // The logo and close names come from the same helpers that the build uses, so the list cannot
    // drift from what is shown. A picture added to the panel belongs here too.
    return {{"ui_bckgrayalpha.png"},          {"store_sfondo.jpg"},         {"store_sfondo_icons.jpg"},
            {"store_sfondo_section.jpg"},     {"store_sfondo_banners.jpg"}, {"store_sfondo_header.jpg"},
            {logoPictureFor(window)},         {closePictureFor(window)}};
}

void TARVO_Store_Panel::setStoreCacheCheck(std::function<bool()> check) {
    storeCacheCheck() = std::move(check);
}

std::string TARVO_Store_Panel::cachedStorePath() {
    // The language code is part of the name, so each language has its own list: a code of en gives
    // list_store_en.xml.
    return eng::FileUtils::getInstance()->getWritablePath() + "list_store_" +
           TARVO_LocalizedString("codicelingua", "") + ".xml";
}

TARVO_Store_Panel* TARVO_Store_Panel::create() {
    auto* panel = new TARVO_Store_Panel();
    return eng::autoreleaseIfInitialised(panel, panel->init());
}

TARVO_Store_Panel::TARVO_Store_Panel() = default;

TARVO_Store_Panel::~TARVO_Store_Panel() = default;

bool TARVO_Store_Panel::init() {
    if (!TARVO_PanelLayer::init()) return false;
    setTag(kTag);
    setTurnDownVolume(true);
    _config =
        std::make_unique<TARVO_Store_Config>(TARVO_Settings::sharedSettings().getString("bundle_identifier"));
    // The tests run left to right and stop at the first failure: no check set, a check that says
    // no, or a cache file that cannot be read each lead to the default store. The flag also
    // decides where the grid and the carousel look for pictures, so list and pictures come from
    // the same source.
    _defaultStore = !(storeCacheCheck() && storeCacheCheck()() && _config->deserialize(cachedStorePath()));
    if (_defaultStore) {
        _config->deserialize(eng::FileUtils::getInstance()->fullPathForFilename(kDefaultStoreFile));
    }

    const eng::Size& window = getScreenSize();
    bool landscape = window.width > window.height;
    bool nearSquare = getAspectRatio(window) == ASPECT_4_3;
    const char* closePicture = closePictureFor(window);
    // The share is of the window's height: a portrait window of 1080 by 1920 that is not near 4:3
    // gives the banners 480.
    float bannerShare = landscape ? (nearSquare ? 0.40f : 0.45f) : (nearSquare ? 0.30f : 0.25f);

    eng::Node* panel = eng::Node::create();
    panel->setContentSize(window);
    panel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addChild(panel);
    setPanel(panel);
    eng::Sprite* background =
        stretched<eng::Sprite>("store_sfondo.jpg", window, eng::Vec2(0.5f, 0.5f), getscreenMiddle());
    if (background == nullptr) return false;
    panel->addChild(background);
    // The header is added after the grid and so lies above it. With shares of 0.9 and 0.1 the two
    // fill the window's height exactly.
    if (!addGridAndCarousel(panel, bannerShare) || !addHeader(panel, closePicture)) return false;
    TARVO_Bridge::sharedBridge()->trackScreen("CorvelApp Store");
    return true;
}

bool TARVO_Store_Panel::addGridAndCarousel(eng::Node* panel, float bannerShare) {
    const eng::Size& window = getScreenSize();
    const eng::Size gridSize(window.width, window.height * kGridShare);
    eng::Sprite* gridBackground = stretched<eng::Sprite>("store_sfondo_icons.jpg", gridSize, eng::Vec2(0, 1),
                                                         eng::Vec2(0, gridSize.height));
    if (gridBackground == nullptr) return false;
    panel->addChild(gridBackground);

    _grid = TARVO_Store_GridScrollViewLayer::create(eng::Rect(eng::Vec2(), gridSize),
                                                    eng::ScrollView::Direction::kVertical);
    if (_grid == nullptr) return false;
    _grid->loadObjects(*_config, _defaultStore);
    // The buttons exist only after loadObjects. The grid keeps the press selector for its drag
    // handling, and the panel adds the release.
    for (TARVO_KidsControlButton2* button : _grid->getImages()) {
        button->setDiscardTouchOnAlphaChannel(true);
        button->setSelectorRelease(this, eng::selector(&TARVO_Store_Panel::onIconClick), true);
    }
    panel->addChild(_grid);

    const eng::Rect bannerArea(0, 0, window.width, window.height * bannerShare);
    _carousel = TARVO_Store_LoopScroll::create(bannerArea, *_config, _defaultStore);
    // Without a single loadable banner the store still opens, with the icons alone.
    if (_carousel != nullptr) {
        float top = _grid->getContentSize().height;
        TARVO_TouchObject* bannerBackground = stretched<TARVO_TouchObject>(
            "store_sfondo_banners.jpg", bannerArea.size, eng::Vec2(0, 0), eng::Vec2(0, top));
        if (bannerBackground != nullptr) _grid->getContainer()->addChild(bannerBackground);
        for (TARVO_KidsControlButton2* button : _carousel->getObjects()) {
            button->setSelectorRelease(this, eng::selector(&TARVO_Store_Panel::onBannerClick), true);
        }
        // y runs upwards, so the old content height is the edge just above the first row, and the
        // carousel scrolls with the icons.
        _carousel->setPosition(0, top);
        _grid->getContainer()->addChild(_carousel);
        // Content 1500 high with a banner area of 480 becomes 1980. A later loadObjects would set
        // the height back to the icons alone, so the carousel would have to be added to it again.
        _grid->setContentSize(eng::Size(window.width, top + bannerArea.size.height));
    }
    _grid->setContentOffset(_grid->minContainerOffset());
    return true;
}

bool TARVO_Store_Panel::addHeader(eng::Node* panel, const char* closePicture) {
    const eng::Size& window = getScreenSize();
    TARVO_TouchObject* header = stretched<TARVO_TouchObject>(
        "store_sfondo_header.jpg", eng::Size(window.width, window.height * kHeaderShare), eng::Vec2(0, 1),
        eng::Vec2(0, window.height));
    eng::Sprite* logo = eng::Sprite::create(logoPictureFor(window));
    TARVO_Button* close = TARVO_Button::create(closePicture);
    // All three pictures are checked before the first is attached, so a failure leaves no partial
    // header on the panel.
    if (header == nullptr || logo == nullptr || close == nullptr) return false;
    panel->addChild(header);
    logo->setAnchorPoint(eng::Vec2(0, 1));
    logo->setPosition(0, window.height);
    logo->setScale(window.height * kHeaderShare / logo->getContentSize().height);
    panel->addChild(logo);

    close->setEffect(TARVO_Button::EFFECT_ELASTIC_SCALE);
    close->setScale(window.height * kCloseShare / close->getContentSize().height);
    const eng::Size shown = close->getBoundingBox().size;
    // The inset is a little over half the button: one shown 90 by 90 has its centre 49.5 from the
    // top and right edges, which leaves 4.5 free.
    close->setPosition(window.width - kCloseInset * shown.width, window.height - kCloseInset * shown.height);
    close->setSelectorPressed(this, eng::selector(&TARVO_Store_Panel::onBtnCloseClick));
    panel->addChild(close);
    _closeButton = close;
    return true;
}

void TARVO_Store_Panel::onIconClick(eng::Ref* sender) {
    const Icon* icon =
        TARVO_Store_GridScrollViewLayer::iconOf(dynamic_cast<TARVO_KidsControlButton2*>(sender));
    // The grid keeps its drag flag after the touch ends, so a release that finishes a scroll is
    // not taken for a tap.
    if (icon == nullptr || _grid->isDragged()) return;
    tap(*icon, "Icon");
}

void TARVO_Store_Panel::onBannerClick(eng::Ref* sender) {
    const Banner* banner = TARVO_Store_LoopScroll::bannerOf(dynamic_cast<TARVO_KidsControlButton2*>(sender));
    if (banner == nullptr || (_carousel != nullptr && _carousel->isPressCancelled())) return;
    tap(*banner, "Banner");
}

void TARVO_Store_Panel::tap(const tarvo_detail::StoreItem& item, const char* kind) {
    bool installed = TARVO_Bridge::sharedBridge()->isAppInstalled(item.getDataUrl());
    bool online = TARVO_Network::sharedInstance()->checkConnection();
    // An installed app needs neither a connection nor the gate. For any other item the connection
    // is tested first, so nobody solves the gate only to learn that the device is offline.
    if (!installed && !online) {
        showMessageBox(TARVO_LocalizedString("noconnessione", ""), kNoticeSeconds, "", false, false, 0);
        return;
    }
    if (installed || _gatePassed) {
        open(item, kind);
        return;
    }
    // While the gate is open a further tap is ignored, so it cannot replace the item that is
    // waiting.
    if (getChildByTag(TARVO_KidsControlPopUp::kTag) != nullptr) return;
    const eng::SelectorFunction unlocked = eng::selector(&TARVO_Store_Panel::onKidsControlUnlock);
    if (TARVO_KidsControlPopUp::openOver(this, true, this, unlocked) == nullptr) return;
    // Stored only once the gate is up, so a failed popup leaves nothing waiting. The kind is kept
    // as a bare pointer, which works because the callers pass string literals.
    _pendingItem = &item;
    _pendingKind = kind;
}

void TARVO_Store_Panel::onKidsControlUnlock(eng::Ref*) {
    // Stays set for later taps on this panel, which then go straight to open.
    _gatePassed = true;
    // The exchange empties the pending fields before the item is opened, so a repeated unlock
    // finds nothing and cannot open it twice.
    const tarvo_detail::StoreItem* item = std::exchange(_pendingItem, nullptr);
    const char* kind = std::exchange(_pendingKind, nullptr);
    if (item != nullptr) open(*item, kind);
}

void TARVO_Store_Panel::open(const tarvo_detail::StoreItem& item, const char* kind) {
    TARVO_Bridge* bridge = TARVO_Bridge::sharedBridge();
    if (item.getDataIsLink()) {
        // A link from the server opens only as a web or store page, as the banner's tap does.
        if (TARVO_AdvManager::isOpenableLink(item.getDataUrl())) bridge->openURL(item.getDataUrl());
    } else {
        bridge->openStore(item.getDataUrl());
    }
    // Records the tap rather than its outcome: the event is also sent for a link that
    // isOpenableLink turned down.
    bridge->trackEvent("Store", kind, item.getDataName(), 0);
}

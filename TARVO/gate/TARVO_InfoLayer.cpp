/*
 * Builds a panel of four cards in a scrolling list and acts on their buttons: links, rating, mail
 * form, sound switches and progress reset. init() lays out the background first, because addList()
 * takes its measures from it, and addList() in turn sets the list and text sizes that the card
 * builders read. Each card builder puts its buttons in _cardButtons, through which onTouchMoved()
 * takes a press back once the list has scrolled. Sound choices are written to the key-value store
 * at once, whereas the tracking preference and the debug mode wait for onExit().
 */
#include "TARVO/gate/TARVO_InfoLayer.h"

#include <cmath>
#include <utility>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_Clock.h"
#include "TARVO/frame/TARVO_MessageBox.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_Settings.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/gate/detail/InfoCard.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/localisation/TARVO_Network.h"
#include "TARVO/touch/TARVO_Button.h"
#include "TARVO/touch/TARVO_CheckBox.h"
#include "TARVO/touch/TARVO_ScrollViewLayer.h"
#include "engine/base/Create.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/EditBox.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr float kWindowShare = 0.9f;
constexpr float kNoticeSeconds = 4;
constexpr float kMusicVolume = 0.2f;
// Each of the two press counters must equal this, not just reach it, when the panel exits.
constexpr int kPressesForDebugMode = 2;
constexpr char kProgressFile[] = "non_usato.xml";
constexpr char kMainTheme[] = "maintheme.mp3";

// One source shared by all panels and made on first use, so it can be set before a panel exists;
// it starts empty.
std::function<int()>& debugModeSource() {
    static std::function<int()> source;
    return source;
}

std::string setting(const char* name) { return TARVO_Settings::sharedSettings().getString(name); }

std::string localized(const char* key) { return TARVO_LocalizedString(key, ""); }

eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }

TARVO_Bridge* bridge() { return TARVO_Bridge::sharedBridge(); }

// The web address as people read it: without its scheme and final slash.
std::string readableAddress(std::string url) {
    size_t scheme = url.find("://");
    if (scheme != std::string::npos) url.erase(0, scheme + 3);
    if (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace

void TARVO_InfoLayer::setDebugModeSource(std::function<int()> source) {
    debugModeSource() = std::move(source);
}

// Keep this in step with the pictures the building methods name. Those of the reset question are
// not in it, as that box is built only on a tap.
std::vector<eng::PictureRequest> TARVO_InfoLayer::picturesOfPanel() {
    // The veil, the panel, its cards and buttons, the newsletter form and the close button.
    return {{"ui_bckgrayalpha.png"},
            {"back_info.png"},
            {"barre.png"},
            {"icon_send.png"},
            {"infobuttonbig.png"},
            {"cella_info.png"},
            {"icon_news.png"},
            {"icon_gear.png"},
            {"switch_off.png"},
            {"switch_on.png"},
            {"info_buttoninstagram.png"},
            {"info_buttoninstagram_down.png"},
            {"infobuttonfacebook.png"},
            {"back_mail.png"},
            {"editBox.png"},
            {"ok.png"},
            {"error.png"},
            {"X_buyscreen.png"}};
}

TARVO_InfoLayer* TARVO_InfoLayer::create() {
    auto* layer = new TARVO_InfoLayer();
    return eng::autoreleaseIfInitialised(layer, layer->init());
}

TARVO_InfoLayer::TARVO_InfoLayer() : _trackingPref(store().getBoolForKey(UDEF_USER_ENABLE_TRACK, true)) {}

TARVO_InfoLayer::~TARVO_InfoLayer() {
    // Unhooks the panel from the edit box and the notification centre, since either could
    // otherwise call a destroyed object.
    if (_editBox != nullptr) _editBox->setDelegate(nullptr);
    eng::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool TARVO_InfoLayer::init() {
    if (!TARVO_PanelLayer::init()) return false;
    const eng::Size& window = getScreenSize();
    eng::Node* panel = eng::Node::create();
    panel->setContentSize(window);
    panel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addChild(panel);
    setPanel(panel);

    eng::Sprite* background = eng::Sprite::create("back_info.png");
    if (background == nullptr) return false;
    const eng::Size& picture = background->getContentSize();
    // Fits the shorter side: in a 2000 by 1000 window a picture 500 high is scaled by 0.9 * 1000 /
    // 500 = 1.8 and stands 900 high. In an upright or square window the width decides instead.
    background->setScale(window.width > window.height ? kWindowShare * window.height / picture.height
                                                      : kWindowShare * window.width / picture.width);
    background->setPosition(window.width / 2, window.height / 2);
    panel->addChild(background, 0);

    if (!addList(panel, background) || !addMailForm() || !addCloseButton(panel, background)) return false;
    // Registered last, so a panel that failed to build never listens for answers.
    eng::NotificationCenter::getInstance()->addObserver(
        this, eng::selector(&TARVO_InfoLayer::onResponseNotified), NOTIFY_ResponseMessage);
    bridge()->trackScreen("InfoLayer");
    return true;
}

bool TARVO_InfoLayer::addList(eng::Node* panel, eng::Sprite* background) {
    const eng::Size& window = getScreenSize();
    // The bounding box includes the background's scale, which the content size would not, so the
    // sizes below are shares of the picture as shown. For a height of 1000 the list is 600 high,
    // text 38, titles 45 and the gap 21.6.
    const eng::Size backgroundSize = background->getBoundingBox().size;
    const eng::Size listSize(backgroundSize.width * 86 / 100, backgroundSize.height * 60 / 100);
    _textSize = backgroundSize.height * 38 / 1000;
    _titleSize = backgroundSize.height * 45 / 1000;
    _margin = listSize.width * 2 / 100;
    _cardGap = _titleSize * 48 / 100;

    _list = eng::ScrollView::create(listSize);
    _list->setDirection(eng::ScrollView::Direction::kVertical);
    _list->setPosition(window.width / 2 - listSize.width / 2,
                       window.height / 2 - backgroundSize.height * 40 / 100);
    panel->addChild(_list, 1);

    eng::Sprite* frame = eng::Sprite::create("barre.png");
    if (frame == nullptr) return false;
    frame->setScale(background->getScale());
    frame->setPosition(background->getPosition());
    panel->addChild(frame, 2);

    // Built top to bottom, so that the card buttons keep the order they are read in; stacked bottom up.
    eng::Node* cards[] = {createPanelVote(), createPanelNewsletter(), createPanelSettings(),
                          createPanelInfo()};
    // Starts with a gap below the lowest card and adds one above each. With cards 100, 200, 300
    // and 400 high and a gap of 20, the info card sits at 20, settings at 440, newsletter at 760,
    // rating at 980, and the content is 1100 high.
    float height = _cardGap;
    for (int i = 3; i >= 0; --i) {
        if (cards[i] == nullptr) return false;
        cards[i]->setPosition(0, height);
        _list->addChild(cards[i]);
        height += cards[i]->getContentSize().height + _cardGap;
    }
    _list->setContentSize(eng::Size(listSize.width, height));
    // Needs the content size set just above; the lowest offset brings the top of the content, the
    // rating card, into view.
    _list->setContentOffset(_list->minContainerOffset());
    return true;
}

bool TARVO_InfoLayer::addCloseButton(eng::Node* panel, eng::Sprite* background) {
    TARVO_Button* close = TARVO_Button::create("X_buyscreen.png");
    if (close == nullptr) return false;
    const eng::Size backgroundSize = background->getBoundingBox().size;
    close->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // On a background 800 by 1000 the button is 100 high, its middle 350 to the right of the
    // centre and 375 above it.
    close->setScale(backgroundSize.height * 0.10f / close->getContentSize().height);
    close->setPosition(background->getPosition() + eng::Vec2(backgroundSize.width * 0.5f * 87.5f / 100,
                                                             backgroundSize.height * 0.5f * 75 / 100));
    close->setSelectorPressed(this, eng::selector(&TARVO_InfoLayer::onBtnCloseClick));
    panel->addChild(close, 4);
    return true;
}

// A button that cannot be made is left out and the card goes on without it; a null from finish()
// is what makes addList() fail.
eng::Node* TARVO_InfoLayer::createPanelVote() {
    tarvo_detail::InfoCard card({_list->getViewSize().width, _margin, _textSize, _titleSize});
    card.addHeader("icon_send.png", localized("titolo_iTunes"));
    card.addText(localized("vota_iTunes"));
    if (TARVO_Button* button = card.addBigButton("infobuttonbig.png", nullptr, localized("vota_btn"))) {
        // Acts on release, which leaves onTouchMoved() time to cancel a press that turns into a
        // scroll.
        button->setSelectorRelease(this, eng::selector(&TARVO_InfoLayer::buttonReview));
        _cardButtons.push_back(button);
    }
    return card.finish();
}

eng::Node* TARVO_InfoLayer::createPanelNewsletter() {
    tarvo_detail::InfoCard card({_list->getViewSize().width, _margin, _textSize, _titleSize});
    card.addHeader("icon_news.png", localized("sconti_titolo"));
    card.addText(localized("sconti_testo"));
    if (TARVO_Button* button =
            card.addBigButton("infobuttonbig.png", nullptr, localized("sconti_iscriviti"))) {
        button->setSelectorRelease(this, eng::selector(&TARVO_InfoLayer::buttonMailClick));
        _cardButtons.push_back(button);
    }
    return card.finish();
}

eng::Node* TARVO_InfoLayer::createPanelSettings() {
    tarvo_detail::InfoCard card({_list->getViewSize().width, _margin, _textSize, _titleSize});
    card.addHeader("icon_gear.png", localized("titolo_setting"));
    // The store holds "disabled" while the switch shows "on", hence the negation; with nothing
    // stored both switches start on.
    _switchEffects = card.addSwitch(localized("config_suoni"), !store().getBoolForKey(SFX_DISABLED, false));
    _switchMusic = card.addSwitch(localized("config_musica"), !store().getBoolForKey(MUSIC_DISABLED, false));
    // In the scrolling list a switch lets the list see its touches and acts when the finger lifts on it, as the
    // card buttons do: a drag that starts on it scrolls the list and leaves it as it was.
    for (TARVO_CheckBox* box : {_switchEffects, _switchMusic}) {
        if (box == nullptr) continue;
        box->setNotPassThrough(false);
        box->setTogglesOnRelease(true);
        _cardButtons.push_back(box);
    }
    if (_switchEffects != nullptr) {
        _switchEffects->setSelectorRelease(this, eng::selector(&TARVO_InfoLayer::switchEffettiSonoriChanged));
    }
    if (_switchMusic != nullptr) {
        _switchMusic->setSelectorRelease(this, eng::selector(&TARVO_InfoLayer::switchMusicaChanged));
    }
    if (store().getBoolForKey(INFORESET_ENABLED, false)) {
        card.addText(localized("reset_map"));
        if (TARVO_Button* button = card.addBigButton("infobuttonbig.png", nullptr, localized("btn_reset"))) {
            button->setSelectorRelease(this, eng::selector(&TARVO_InfoLayer::buttonResetClick));
            _cardButtons.push_back(button);
        }
    }
    return card.finish();
}

eng::Node* TARVO_InfoLayer::createPanelInfo() {
    tarvo_detail::InfoCard card({_list->getViewSize().width, _margin, _textSize, _titleSize});
    struct Link {
        const char* image;
        const char* pressedImage;
        std::string title;
        void (TARVO_InfoLayer::*release)(eng::Ref*);
        void (TARVO_InfoLayer::*press)(eng::Ref*);
        float iconShare;
    };
    const std::string site = readableAddress(setting("site_url"));
    // The social buttons carry their page's emblem at the left, a fifth of their width.
    constexpr float kEmblemShare = 0.21f;
    const Link links[] = {
        {"info_buttoninstagram.png", "info_buttoninstagram_down.png", localized("Instagram Page"),
         &TARVO_InfoLayer::buttonGoToInstagramPage, nullptr, kEmblemShare},
        {"infobuttonfacebook.png", nullptr, localized("Facebook Page"), &TARVO_InfoLayer::buttonGoToFacebookPage,
         &TARVO_InfoLayer::buttonGoToFacebookPagePressedDebug, kEmblemShare},
        {"infobuttonbig.png", nullptr, localized("Privacy Policy"), &TARVO_InfoLayer::buttonGoToPrivacy, nullptr,
         0},
        {"infobuttonbig.png", nullptr, site, &TARVO_InfoLayer::buttonGoToSite,
         &TARVO_InfoLayer::buttonGoToSitePressedDebug, 0},
    };
    // A link whose button cannot be made is skipped and the rest still appear. Only the Facebook
    // and site links have a press handler, which counts for the debug mode.
    for (const Link& link : links) {
        TARVO_Button* button = card.addBigButton(link.image, link.pressedImage, link.title, link.iconShare);
        if (button == nullptr) continue;
        button->setSelectorRelease(this, eng::selector(link.release));
        if (link.press != nullptr) button->setSelectorPressed(this, eng::selector(link.press));
        _cardButtons.push_back(button);
    }
    card.addText(localized("label_info") + setting("contact_address"));
    card.addText(localized("label_web") + site);
    card.addText(setting("maker_name") + localized("label_version") + bridge()->getAppVersion());
    return card.finish();
}

void TARVO_InfoLayer::buttonGoToInstagramPage(eng::Ref*) {
    bridge()->trackEvent("Instagram", "InfoLayer", "Goto Page", 0);
    bridge()->openURL(setting("instagram_url"));
}

void TARVO_InfoLayer::buttonGoToFacebookPage(eng::Ref*) {
    // Opening the page clears the count, so only presses that end without a release call add up.
    _facebookPresses = 0;
    bridge()->trackEvent("Facebook", "InfoLayer", "Goto Page", 0);
    bridge()->openFacebookUrlScheme(setting("social_app_link"), setting("social_web_link"));
}

void TARVO_InfoLayer::buttonGoToFacebookPagePressedDebug(eng::Ref*) { ++_facebookPresses; }

void TARVO_InfoLayer::buttonGoToPrivacy(eng::Ref*) { bridge()->openURL(setting("privacy_url")); }

void TARVO_InfoLayer::buttonGoToSite(eng::Ref*) {
    _sitePresses = 0;
    std::string url = setting("site_url");
    // A "?" already in the address means it has parameters, so "page?a=1" goes on with "&appid="
    // and "page" with "?appid=".
    url += url.find('?') == std::string::npos ? '?' : '&';
    bridge()->openURL(url + "appid=" + bridge()->getBundleIdentifier() + "&source=cfg");
}

void TARVO_InfoLayer::buttonGoToSitePressedDebug(eng::Ref*) { ++_sitePresses; }

void TARVO_InfoLayer::buttonReview(eng::Ref*) {
    // Offline, nothing is stored and the rating popup keeps its schedule.
    if (!isOnlineElseNotice()) return;
    bridge()->openReviewsPage();
    // 28 days are 28 * 24 * 60 = 40320 minutes, so a tap at minute 1000000 stores 1040320. The
    // vote counts as given once the page is asked for; nothing here learns whether a rating was
    // left.
    store().setIntegerForKey(MINUTES_NEXT_POPUP_VOTE, TARVO_Clock::nowInMinutes() + kMinutesToNextVotePopup);
    store().setBoolForKey(ISVOTED, true);
    store().flush();
    bridge()->trackEvent("Vote", "InfoLayer", "Vote Click", 0);
}

void TARVO_InfoLayer::buttonResetClick(eng::Ref*) {
    const eng::Size& window = getScreenSize();
    TARVO_MessageBox* box = TARVO_MessageBox::create(localized("are_you_sure"), "popupmessage.png",
                                                     window.width > window.height ? 40 : 60, "btnok.png",
                                                     "btncancel.png", 50, 50, false);
    if (box == nullptr) return;
    box->setYesButtonPressedSelector(this, eng::selector(&TARVO_InfoLayer::messageBox_ResetMap_result));
    addChild(box, TARVO_MessageBox::kZOrder);
}

void TARVO_InfoLayer::messageBox_ResetMap_result(eng::Ref*) {
    // There may be no file to delete; the callback below runs either way.
    if (bridge()->existFile(kProgressFile)) {
        eng::FileUtils::getInstance()->removeFile(eng::FileUtils::getInstance()->getWritablePath() +
                                                  kProgressFile);
    }
    _resetMapSelector(this);
}

// Takes getChecked() as the state before the tap, as switchMusicaChanged() does: checked means the
// sounds were on, so true is stored as disabled. No sound is stopped here; only the setting
// changes.
void TARVO_InfoLayer::switchEffettiSonoriChanged(eng::Ref*) {
    store().setBoolForKey(SFX_DISABLED, _switchEffects->getChecked());
    store().flush();
}

void TARVO_InfoLayer::switchMusicaChanged(eng::Ref*) {
    bool wasOn = _switchMusic->getChecked();
    TARVO_AudioEngine* audio = TARVO_AudioEngine::sharedInstance();
    if (!wasOn) {
        audio->playBackgroundMusic(kMainTheme, true);
        audio->setBackgroundMusicVolume(kMusicVolume);
    } else {
        audio->stopBackgroundMusic();
    }
    store().setBoolForKey(MUSIC_DISABLED, wasOn);
    store().flush();
}

// Changes only the panel's copy; two flips before the exit cancel out, and nothing is stored or
// reported.
void TARVO_InfoLayer::changeTrackingPref() { _trackingPref = !_trackingPref; }

void TARVO_InfoLayer::onKeyReleased(eng::KeyCode keyCode, eng::Event* event) {
    if (keyCode == eng::KeyCode::kBack && _editingMail) {
        closeEditboxMail();
        return;
    }
    TARVO_PanelLayer::onKeyReleased(keyCode, event);
}

bool TARVO_InfoLayer::onTouchBegan(eng::Touch*, eng::Event*) {
    // Starting point for onTouchMoved(), which measures the list's own movement, not the finger's.
    _touchBeganOffset = _list->getContentOffset();
    return true;
}

void TARVO_InfoLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    TARVO_PanelLayer::onTouchMoved(touch, event);
    float scrolled = std::abs(_list->getContentOffset().y - _touchBeganOffset.y);
    // A distance right at the limit still counts as a tap. If the share were 0.05 and the list 600
    // high, 30 units would leave the press alone and 31 would cancel it, upwards or downwards
    // alike.
    if (scrolled <= TARVO_ScrollViewLayer::kTapLimitShare * _list->getViewSize().height) return;
    for (TARVO_TouchObject* button : _cardButtons) {
        // Only the button held by this finger is let go; one held by another finger keeps its
        // press.
        if (button->getCurrTouchId() == touch->getId()) button->onTouchCancelled(touch, event);
    }
}

void TARVO_InfoLayer::onExit() {
    // An empty std::function would throw when called, so having no source counts as 0.
    int debugMode = debugModeSource() ? debugModeSource()() : 0;
    // Each count has to be exactly 2: a press adds one and a completed tap sets it to 0. Two
    // presses on each button that end by scrolling the list give 2 and 2; a third on either gives
    // 3 and misses. The configured mode must also be above 0.
    if (_facebookPresses == kPressesForDebugMode && _sitePresses == kPressesForDebugMode && debugMode > 0) {
        store().setBoolForKey(DEBUG_MODE, true);
        store().flush();
    }
    bool stored = store().getBoolForKey(UDEF_USER_ENABLE_TRACK, true);
    if (_trackingPref != stored) {
        // Both events go out while the stored preference is true: "disabled" before false is
        // written, "enabled" after true is. Keep this order when changing the steps.
        if (!_trackingPref) bridge()->trackEvent("Tracking", "UserDidChangePreference", "disabled", 0);
        store().setBoolForKey(UDEF_USER_ENABLE_TRACK, _trackingPref);
        store().flush();
        if (_trackingPref) bridge()->trackEvent("Tracking", "UserDidChangePreference", "enabled", 0);
        bridge()->setFirebaseAutoTracking(_trackingPref);
    }
    TARVO_PanelLayer::onExit();
}

void TARVO_InfoLayer::setSelectorButtonResetMapClicked(eng::Ref* target, eng::SelectorFunction function) {
    _resetMapSelector = eng::Selector(target, function);
}

void TARVO_InfoLayer::showNotice(const char* key, float seconds) {
    showMessageBox(localized(key), seconds, "", false, false, 0);
}

bool TARVO_InfoLayer::isOnlineElseNotice() {
    if (TARVO_Network::sharedInstance()->checkConnection()) return true;
    showNotice("noconnessione", kNoticeSeconds);
    return false;
}


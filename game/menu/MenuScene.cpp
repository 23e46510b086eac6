#include "game/menu/MenuScene.h"

#include <algorithm>
#include <cstdio>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/engagement/TARVO_AdvManager.h"
#include "TARVO/engagement/TARVO_PopupManager.h"
#include "TARVO/engagement/TARVO_Store_Panel.h"
#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_MessageBox.h"
#include "TARVO/gate/TARVO_InfoLayer.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/touch/TARVO_Button.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/FadeTo.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/ScaleTo.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/easing/EaseElasticInOut.h"
#include "engine/time/easing/EaseInOut.h"
#include "game/GameManager.h"
#include "game/menu/detail/MenuLayout.h"

namespace {

using Shape = TARVO_Layer::AspectRatio;

// Tags of the menu's own actions, so a new state stops the last one's without touching a button's press look.
constexpr int kMenuActionTag = 7301;
constexpr int kStorePanelZOrder = 103;
constexpr float kMoveRate = 5;
constexpr float kBackOutRate = 2;
constexpr float kTitleElasticPeriod = 0.65f;
constexpr float kFadeSeconds = 0.5f;
constexpr char kInOutSound[] = "menumain_inout.mp3";
using menu_layout::kLevelColumns;
using menu_layout::kLevelRows;
constexpr int kPaintPages = menu_layout::kPageColumns * menu_layout::kPageRows;

std::string levelImage(int column, int row) {
    char name[32];
    std::snprintf(name, sizeof name, "ls_%d_%d.png", column, row);
    return name;
}

std::string paintPageImage(int page) {
    char name[32];
    std::snprintf(name, sizeof name, "minpaint%d.png", page);
    return name;
}

eng::Texture2D* cachedTexture(const char* name) { return eng::TextureCache::getInstance()->addImage(name); }

eng::Action* tagged(eng::Action* action) {
    action->setTag(kMenuActionTag);
    return action;
}

}  // namespace

// Building the menu is no game action for the popup scheduler.
MenuScene::MenuScene() { setCountsPopupAction(false); }
MenuScene::~MenuScene() = default;

bool MenuScene::init() {
    if (!TARVO_PageLayer::init()) return false;
    if (!addBackground() || !addTitle() || !addGameButtons() || !addSettingsAndMoreGames() || !addMemoryPage() ||
        !addStickersPage() || !addPaintPage() || !addDecoration()) {
        return false;
    }
    addChild(_title, 0);
    _menuState = GameManager::sharedInstance()->getMenuState();
    _numberOfPlayers = GameManager::sharedInstance()->getMemory_nop();
    setNumberOfPlayers(_numberOfPlayers);
    TARVO_Bridge::sharedBridge()->trackScreen("Main Menu");
    return true;
}

// --- building the pages ---

bool MenuScene::addBackground() {
    _background = eng::Sprite::create("SfondoMain.jpg");
    if (_background == nullptr) return false;
    const eng::Size& window = getScreenSize();
    const eng::Size& size = _background->getContentSize();
    _background->setScale(window.width / size.width, window.height / size.height);
    _background->setPosition(getscreenMiddle());
    addChild(_background, 0);
    return true;
}

bool MenuScene::addTitle() {
    _title = eng::Sprite::create(addLocalizedSuffix("titolo", "png"));
    if (_title == nullptr) return false;
    const eng::Size& window = getScreenSize();
    const Shape shape = getAspectRatio(window);
    _titleScale = window.height * menu_layout::titleHeight(shape) / _title->getContentSize().height;
    _titleScaleBig = _titleScale * menu_layout::titleEnlargement(shape);
    _title->setName("title");
    _title->setAnchorPoint(eng::Vec2(0.5f, 1));
    _title->setPosition(eng::Vec2(window.width / 2, window.height * 0.98f));
    _title->setScale(0);
    return true;
}

TARVO_Button* MenuScene::addGameButton(const char* image, const char* caption,
                                       void (MenuScene::*handler)(eng::Ref*), bool rightHand) {
    TARVO_Button* button = TARVO_Button::create(getAspectRatioFileName(image, "png").c_str());
    TARVO_Button* label = TARVO_Button::create(addLocalizedSuffix(caption, "png").c_str());
    if (button == nullptr || label == nullptr) return nullptr;
    // Pictures at their own size follow the window's height, so every window of a shape shows one layout.
    button->setScale(getOwnSizeScale());
    button->setName(image);
    button->setSelectorRelease(this, eng::selector(handler));
    label->removeFromDispatcher();
    label->setScale(menu_layout::captionScale(getAspectRatio(getScreenSize())));
    const eng::Size& size = button->getContentSize();
    label->setPosition(eng::Vec2(size.width * menu_layout::captionX(getAspectRatio(getScreenSize()), rightHand),
                                 size.height * 0.9f));
    button->addChild(label);
    addChild(button, 1);
    _touchObjects.push_back(button);
    return button;
}

bool MenuScene::addGameButtons() {
    const eng::Size& window = getScreenSize();
    const float split = window.height * menu_layout::gameButtonsSplit(getAspectRatio(window));
    TARVO_Button* stickers = addGameButton("menumaindx1", "textdx1", &MenuScene::btnStickersMenuPressed, true);
    TARVO_Button* memory = addGameButton("menumainsx1", "textsx1", &MenuScene::btnMemoryMenuPressed, false);
    TARVO_Button* paint = addGameButton("menumainsx2", "textsx2", &MenuScene::btnPaintMenuPressed, false);
    TARVO_Button* music = addGameButton("menumaindx4", "textdx4", &MenuScene::btnMusicMenuPressed, true);
    if (stickers == nullptr || memory == nullptr || paint == nullptr || music == nullptr) return false;
    auto place = [](TARVO_Button* button, const eng::Vec2& anchor, const eng::Vec2& inside, float outsideX) {
        button->setAnchorPoint(anchor);
        button->setPosition(eng::Vec2(outsideX, inside.y));
        return Slider{button, inside, eng::Vec2(outsideX, inside.y)};
    };
    auto width = [](TARVO_Button* button) { return button->getBoundingBox().size.width; };
    _stickers = place(stickers, eng::Vec2(1, 0), eng::Vec2(window.width, split), window.width + width(stickers));
    _music = place(music, eng::Vec2(1, 0), eng::Vec2(window.width, 0), window.width + 1.5f * width(music));
    _memory = place(memory, eng::Vec2(0, 0), eng::Vec2(0, split), -width(memory));
    _paint = place(paint, eng::Vec2(0, 0), eng::Vec2(0, 0), -width(paint));
    return true;
}

bool MenuScene::addSettingsAndMoreGames() {
    const eng::Size& window = getScreenSize();
    const Shape shape = getAspectRatio(window);
    TARVO_KidsControlButton2* settings = TARVO_KidsControlButton2::create("btn_config.png");
    _moreGamesButton = TARVO_Button::create("btn_adv.png");
    if (settings == nullptr || _moreGamesButton == nullptr) return false;

    settings->setScale(window.height * menu_layout::settingsHeight(shape) / settings->getContentSize().height);
    settings->setName("settings");
    settings->setSelectorRelease(this, eng::selector(&MenuScene::btnInfoPressed));
    const eng::Vec2 settingsPlace(window.width * 0.06f, window.height * 0.92f);
    _settings = Slider{settings, settingsPlace, settingsPlace - eng::Vec2(window.width / 2, 0)};
    settings->setPosition(_settings.outside);
    addChild(settings, 11);

    TARVO_Button* more = _moreGamesButton;
    more->setScale(window.height * menu_layout::moreGamesHeight(shape) / more->getContentSize().height);
    more->setName("moreGames");
    more->setAnchorPoint(eng::Vec2(1, 1));
    more->setSelectorRelease(this, eng::selector(&MenuScene::btnOtherPressed));
    const eng::Vec2 morePlace(window.width, window.height);
    _moreGames = Slider{more, morePlace, morePlace + eng::Vec2(window.width / 2, 0)};
    more->setPosition(_moreGames.outside);
    addChild(more, 11);

    eng::Sprite* placeholder = eng::Sprite::create("advplaceholder.png");
    if (placeholder == nullptr) return false;
    _adScale = 0.6f * more->getContentSize().height / placeholder->getContentSize().height;
    placeholder->setAnchorPoint(eng::Vec2(1, 1));
    placeholder->setScale(_adScale);
    placeholder->setPosition(eng::Vec2(more->getContentSize().width * 0.95f, more->getContentSize().height * 0.95f));
    more->addChild(placeholder);
    _touchObjects.push_back(settings);
    _touchObjects.push_back(more);
    return true;
}

bool MenuScene::addPageBar(PageBar* page, bool first) {
    const eng::Size& window = getScreenSize();
    const Shape shape = getAspectRatio(window);
    TARVO_TouchObject* bar = TARVO_TouchObject::create(getAspectRatioFileName("bar_level_memory", "png").c_str());
    TARVO_Button* back = TARVO_Button::create("btnBack.png");
    if (bar == nullptr || back == nullptr) return false;
    bar->setScale(window.height * menu_layout::barHeight(shape) / bar->getContentSize().height);
    bar->setAnchorPoint(eng::Vec2(0.5f, 0));
    bar->removeFromDispatcher();
    const eng::Vec2 rest(window.width / 2, window.height * menu_layout::barRestHeight(shape));
    // Every page waits to the right and comes in from there, while its back button comes from the left.
    const float waitX = first ? window.width + bar->getBoundingBox().size.width : 2 * window.width;
    page->bar = Slider{bar, rest, eng::Vec2(waitX, rest.y)};
    bar->setPosition(page->bar.outside);
    addChild(bar, 0);

    back->setScale(window.height * 0.175f / back->getContentSize().height);
    back->setAnchorPoint(eng::Vec2(0, 1));
    back->setName("back");
    back->setSelectorRelease(this, eng::selector(&MenuScene::btnBackPressed));
    const float margin = window.width * 0.0075f;
    const eng::Vec2 backRest(margin, window.height - margin);
    page->back = Slider{back, backRest, eng::Vec2(-margin - back->getBoundingBox().size.width, backRest.y)};
    back->setPosition(page->back.outside);
    addChild(back, 20);
    _touchObjects.push_back(back);
    return true;
}

bool MenuScene::addMemoryPage() {
    if (!addPageBar(&_memoryPage, true)) return false;
    eng::Node* bar = _memoryPage.bar.node;
    bar->setName("memoryBar");
    const eng::Size& size = bar->getContentSize();
    const float heights[] = {0.575f, 0.675f, 0.675f, 0.575f};
    const float rotations[] = {-15, -5, 5, 15};
    void (MenuScene::*handlers[])(eng::Ref*) = {&MenuScene::btnCard1Pressed, &MenuScene::btnCard2Pressed,
                                                &MenuScene::btnCard3Pressed, &MenuScene::btnCard4Pressed};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "card" + std::to_string(i + 1) + "menu.png";
        TARVO_Button* card = TARVO_Button::create(name.c_str());
        if (card == nullptr) return false;
        card->setScale(menu_layout::memoryCardScale(size, card->getContentSize()));
        card->setRotation(rotations[i]);
        card->setPosition(menu_layout::memoryCardPlace(size, card->getBoundingBox().size.width, i, heights[i]));
        card->setDiscardTouchOnAlphaChannel(false);
        card->setSelectorRelease(this, eng::selector(handlers[i]));
        bar->addChild(card);
        _cards.push_back(card);
        _touchObjects.push_back(card);
    }
    for (const char* image : {"singleplayer_on.png", "multiplayer_off.png", "singleplayer_off.png",
                              "multiplayer_on.png"}) {
        if (cachedTexture(image) == nullptr) return false;
    }
    _singlePlayer = TARVO_Button::create("singleplayer_on.png");
    _multiPlayer = TARVO_Button::create("multiplayer_off.png");
    if (_singlePlayer == nullptr || _multiPlayer == nullptr) return false;
    _singlePlayer->setPosition(eng::Vec2(size.width * 0.75f, size.height * 0.16f));
    _multiPlayer->setPosition(eng::Vec2(size.width * 0.9f, size.height * 0.16f));
    _singlePlayer->setSelectorRelease(this, eng::selector(&MenuScene::btnSPressed));
    _multiPlayer->setSelectorRelease(this, eng::selector(&MenuScene::btnMPressed));
    bar->addChild(_singlePlayer);
    bar->addChild(_multiPlayer);
    _touchObjects.push_back(_singlePlayer);
    _touchObjects.push_back(_multiPlayer);
    return true;
}

bool MenuScene::addStickersPage() {
    if (!addPageBar(&_stickersPage, false)) return false;
    eng::Node* bar = _stickersPage.bar.node;
    bar->setName("stickersBar");
    const eng::Size& size = bar->getContentSize();
    for (int column = 0; column < kLevelColumns; ++column) {
        for (int row = 0; row < kLevelRows; ++row) {
            TARVO_Button* level = TARVO_Button::create(levelImage(column, row).c_str());
            if (level == nullptr) return false;
            const eng::Size& own = level->getContentSize();
            const float scale = std::min(0.225f * size.width / own.width, 0.3f * size.height / own.height);
            level->setScale(scale * menu_layout::gridFitScale(size, own * scale, kLevelColumns, kLevelRows));
            level->setAnchorPoint(eng::Vec2(0, 0));
            level->setPosition(menu_layout::levelButtonPlace(size, level->getBoundingBox().size, column, row));
            level->setOpacity(0);
            level->setSelectorRelease(this, eng::selector(&MenuScene::btnStickersPressed));
            bar->addChild(level);
            _levelButtons.push_back(level);
            _touchObjects.push_back(level);
        }
    }
    return true;
}

bool MenuScene::addPaintPage() {
    if (!addPageBar(&_paintPage, false)) return false;
    eng::Node* bar = _paintPage.bar.node;
    bar->setName("paintBar");
    const eng::Size& size = bar->getContentSize();
    for (int page = 1; page <= kPaintPages; ++page) {
        TARVO_Button* button = TARVO_Button::create(paintPageImage(page).c_str());
        if (button == nullptr) return false;
        button->setScale(menu_layout::gridFitScale(size, button->getContentSize(), menu_layout::kPageColumns,
                                                          menu_layout::kPageRows));
        button->setAnchorPoint(eng::Vec2(0, 0));
        button->setPosition(menu_layout::pageButtonPlace(size, button->getBoundingBox().size, page));
        button->setOpacity(0);
        button->setSelectorRelease(this, eng::selector(&MenuScene::btnPaintPressed));
        bar->addChild(button);
        _pageButtons.push_back(button);
        _touchObjects.push_back(button);
    }
    return true;
}

bool MenuScene::addDecoration() {
    const eng::Size& window = getScreenSize();
    eng::Sprite* tree = eng::Sprite::create("quinte_albero.png");
    eng::Sprite* grass = eng::Sprite::create("quinte_erba.png");
    eng::Sprite* leaves = eng::Sprite::create("quinte_foglia.png");
    if (tree == nullptr || grass == nullptr || leaves == nullptr) return false;
    tree->setScale(window.height / tree->getContentSize().height);
    tree->setAnchorPoint(eng::Vec2(1, 1));
    tree->setPosition(eng::Vec2(window.width, window.height));
    grass->setScale(window.width / grass->getContentSize().width);
    grass->setAnchorPoint(eng::Vec2(0, 0));
    grass->setPosition(eng::Vec2(0, 0));
    leaves->setScale(window.height * 0.33f / leaves->getContentSize().height);
    leaves->setAnchorPoint(eng::Vec2(0, 1));
    leaves->setPosition(eng::Vec2(0, window.height));
    for (eng::Sprite* piece : {tree, grass, leaves}) addChild(piece, 10);
    return true;
}

// --- entering and the back key ---

void MenuScene::onEnter() {
    TARVO_PageLayer::onEnter();
    checkState();
}

void MenuScene::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode != eng::KeyCode::kBack) return;
    switch (_menuState) {
        case MENU_MAIN: showQuitBox(); break;
        case MENU_MEMORY:
        case MENU_STICKERS:
        case MENU_PAINT: btnBackPressed(nullptr); break;
        default: break;  // ignored while a page animates
    }
}

void MenuScene::showQuitBox() {
    if (_quitBox && _quitBox->getParent() == this) return;
    const eng::Size& window = getScreenSize();
    const float widthPercentage = window.width > window.height ? 40 : 60;
    _quitBox = TARVO_MessageBox::create(TARVO_LocalizedString("exit", "Really sure to quit?"), "popupmessage.png",
                                        widthPercentage, "btnok.png", "btncancel.png");
    if (!_quitBox) return;
    _quitBox->setYesButtonPressedSelector(this, eng::selector(&MenuScene::messageBox_exit_result));
    _quitBox->setManageKeyBack(true);
    addChild(_quitBox.get(), TARVO_MessageBox::kZOrder);
}

void MenuScene::messageBox_exit_result(eng::Ref*) {
    eng::KeyValueStore::shared().flush();
    eng::Director::getInstance()->end();
}

// --- buttons ---

void MenuScene::leaveMain(enMenuPageState next) {
    if (_menuState != MENU_MAIN) return;
    _menuState = MENU_MAIN_OUT;
    _nextMenuState = next;
    checkState();
}

void MenuScene::btnStickersMenuPressed(eng::Ref*) { leaveMain(MENU_STICKERS_IN); }
void MenuScene::btnMemoryMenuPressed(eng::Ref*) { leaveMain(MENU_MEMORY_IN); }
void MenuScene::btnPaintMenuPressed(eng::Ref*) { leaveMain(MENU_PAINT_IN); }

void MenuScene::btnMusicMenuPressed(eng::Ref*) {
    if (_menuState != MENU_MAIN) return;
    runScene(GameManager::SCENE_MUSIC, true, TRANSITION_CURTAIN);
}

void MenuScene::btnInfoPressed(eng::Ref*) {
    if (_menuState != MENU_MAIN) return;
    _menuState = MENU_SETTINGS;
    _nextMenuState = MENU_MAIN;
    checkState();
}

void MenuScene::btnOtherPressed(eng::Ref*) {
    if (_menuState != MENU_MAIN) return;
    if (TARVO_Store_Panel* store = TARVO_Store_Panel::create()) {
        store->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        store->setPosition(eng::Vec2(0, 0));
        addChild(store, kStorePanelZOrder);
    }
    TARVO_Bridge::sharedBridge()->trackEvent("Store", "Main", "Click", 0);
}

void MenuScene::startMemory(int difficulty) {
    if (_menuState != MENU_MEMORY) return;
    GameManager* game = GameManager::sharedInstance();
    game->setMemory_nop(_numberOfPlayers);
    game->setMemory_difficulty(difficulty);
    runScene(GameManager::SCENE_MEMORY, true, TRANSITION_CURTAIN);
}

void MenuScene::btnCard1Pressed(eng::Ref*) { startMemory(1); }
void MenuScene::btnCard2Pressed(eng::Ref*) { startMemory(2); }
void MenuScene::btnCard3Pressed(eng::Ref*) { startMemory(3); }
void MenuScene::btnCard4Pressed(eng::Ref*) { startMemory(4); }

void MenuScene::setNumberOfPlayers(int players) {
    _numberOfPlayers = players;
    const bool single = players == 1;
    _singlePlayer->setTexture(cachedTexture(single ? "singleplayer_on.png" : "singleplayer_off.png"));
    _multiPlayer->setTexture(cachedTexture(single ? "multiplayer_off.png" : "multiplayer_on.png"));
}

void MenuScene::btnSPressed(eng::Ref*) {
    if (_menuState == MENU_MEMORY && _numberOfPlayers != 1) setNumberOfPlayers(1);
}

void MenuScene::btnMPressed(eng::Ref*) {
    if (_menuState == MENU_MEMORY && _numberOfPlayers != 2) setNumberOfPlayers(2);
}

void MenuScene::leavePage(enMenuPageState out) {
    _menuState = out;
    _nextMenuState = MENU_MAIN_IN;
    checkState();
}

void MenuScene::btnBackPressed(eng::Ref*) {
    switch (_menuState) {
        case MENU_MEMORY: leavePage(MENU_MEMORY_OUT); break;
        case MENU_STICKERS: leavePage(MENU_STICKERS_OUT); break;
        case MENU_PAINT: leavePage(MENU_PAINT_OUT); break;
        default: break;
    }
}

void MenuScene::btnPaintPressed(eng::Ref* sender) {
    auto* button = dynamic_cast<TARVO_TouchObject*>(sender);
    if (_menuState != MENU_PAINT || button == nullptr) return;
    for (int page = 1; page <= kPaintPages; ++page) {
        if (button->getfilename() != paintPageImage(page)) continue;
        GameManager::sharedInstance()->setKey(page);
        runScene(GameManager::SCENE_PAINT, true, TRANSITION_CURTAIN);
        return;
    }
}

void MenuScene::btnStickersPressed(eng::Ref* sender) {
    auto* button = dynamic_cast<TARVO_TouchObject*>(sender);
    if (_menuState != MENU_STICKERS || button == nullptr) return;
    for (int column = 0; column < kLevelColumns; ++column) {
        for (int row = 0; row < kLevelRows; ++row) {
            if (button->getfilename() != levelImage(column, row)) continue;
            GameManager::sharedInstance()->setKey(row * kLevelColumns + column + 1);
            runScene(GameManager::SCENE_STICKERS, true, TRANSITION_CURTAIN);
            return;
        }
    }
}

// --- hooks of the panels still to come ---

void MenuScene::requestPopup() { TARVO_PopupManager::sharedInstance()->chooseAndShowPopup(); }
eng::Sprite* MenuScene::createAdImage() { return TARVO_AdvManager::sharedInstance()->loadCurrentAdvImage(); }

// --- the state machine ---

void MenuScene::displayPlayEffect(const std::string& name) { TARVO_AudioEngine::sharedInstance()->playEffect(name); }

void MenuScene::checkState() {
    switch (_menuState) {
        case MENU_MAIN_IN: animateMainIn(); break;
        case MENU_MAIN_OUT: animateMainOut(); break;
        case MENU_MEMORY_IN: animatePageIn(_memoryPage, 1.38f); break;
        case MENU_MEMORY_OUT:
            displayPlayEffect(kInOutSound);
            animatePageOut(_memoryPage, kBackOutRate, 0, false);
            break;
        case MENU_STICKERS_IN:
            animatePageIn(_stickersPage, -1);
            fadeButtons(_levelButtons, 1.08f, 255);
            break;
        case MENU_STICKERS_OUT:
            // The buttons fade first; the sound comes with the move.
            runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] {
                                                displayPlayEffect(kInOutSound);
                                            })));
            animatePageOut(_stickersPage, kMoveRate, 0.58f, true);
            fadeButtons(_levelButtons, 0, 0);
            break;
        case MENU_PAINT_IN:
            animatePageIn(_paintPage, 2.38f);
            fadeButtons(_pageButtons, 1.38f, 255);
            break;
        case MENU_PAINT_OUT:
            displayPlayEffect(kInOutSound);
            animatePageOut(_paintPage, kMoveRate, 0.58f, false);
            fadeButtons(_pageButtons, 0, 0);
            break;
        case MENU_SETTINGS:
            _animating = true;
            if (getChildByTag(TARVO_InfoLayer::kTag) == nullptr) showInfoLayer();
            forgetTouches();
            endAnim();
            return;
        default: return;  // the idle pages run nothing
    }
    forgetTouches();
}

void MenuScene::endAnim() {
    _animating = false;
    getEventDispatcher()->setEnabled(true);
    bool pageCameIn = true;
    switch (_menuState) {
        case MENU_MAIN_IN: _menuState = MENU_MAIN; break;
        case MENU_MEMORY_IN: _menuState = MENU_MEMORY; break;
        case MENU_STICKERS_IN: _menuState = MENU_STICKERS; break;
        case MENU_PAINT_IN: _menuState = MENU_PAINT; break;
        default:
            _menuState = _nextMenuState;
            pageCameIn = false;
            break;
    }
    GameManager::sharedInstance()->setMenuState(_menuState);
    if (pageCameIn) requestPopup();
    runAction(eng::CallFunc::create([this] { checkState(); }));
}

void MenuScene::slide(const Slider& slider, bool in, float delay, float rate, bool endsAnimation) {
    std::vector<eng::FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(eng::DelayTime::create(delay));
    steps.push_back(eng::EaseInOut::create(
        eng::MoveTo::create(in ? kInSeconds : kOutSeconds, in ? slider.inside : slider.outside), rate));
    if (endsAnimation) steps.push_back(eng::CallFunc::create([this] { endAnim(); }));
    slider.node->stopActionByTag(kMenuActionTag);
    slider.node->runAction(tagged(eng::Sequence::create(steps)));
}

void MenuScene::endAnimAfter(float seconds) {
    stopActionByTag(kMenuActionTag);
    runAction(tagged(eng::Sequence::create(eng::DelayTime::create(seconds),
                                           eng::CallFunc::create([this] { endAnim(); }))));
}

void MenuScene::titleTo(float scale) {
    _title->stopActionByTag(kMenuActionTag);
    _title->runAction(
        tagged(eng::EaseElasticInOut::create(eng::ScaleTo::create(kInSeconds, scale), kTitleElasticPeriod)));
}

void MenuScene::fadeButtons(const std::vector<TARVO_Button*>& buttons, float delay, uint8_t opacity) {
    for (TARVO_Button* button : buttons) {
        button->stopActionByTag(kMenuActionTag);
        eng::FiniteTimeAction* fade = eng::EaseInOut::create(eng::FadeTo::create(kFadeSeconds, opacity), kMoveRate);
        button->runAction(tagged(delay > 0 ? eng::Sequence::create(eng::DelayTime::create(delay), fade) : fade));
    }
}

void MenuScene::beginAnimation() {
    _animating = true;
    GameManager::sharedInstance()->setMenuState(_menuState);
    getEventDispatcher()->setEnabled(false);
}

void MenuScene::animateMainIn() {
    beginAnimation();
    displayPlayEffect(kInOutSound);
    titleTo(_titleScaleBig);
    placeAdImage();
    slide(_stickers, true, 0, kMoveRate, false);
    slide(_memory, true, 0, kMoveRate, false);
    slide(_paint, true, 0.2f, kMoveRate, false);
    slide(_music, true, 0.2f, kMoveRate, true);
    slide(_settings, true, 0.4f, kMoveRate, false);
    slide(_moreGames, true, 0.4f, kMoveRate, false);
}

void MenuScene::animateMainOut() {
    beginAnimation();
    displayPlayEffect(kInOutSound);
    slide(_stickers, false, 0, kMoveRate, false);
    slide(_memory, false, 0, kMoveRate, false);
    slide(_paint, false, 0.08f, kMoveRate, false);
    slide(_music, false, 0.08f, kMoveRate, true);
    slide(_settings, false, 0.16f, kMoveRate, false);
    slide(_moreGames, false, 0.16f, kMoveRate, false);
}

void MenuScene::animatePageIn(const PageBar& page, float endAfter) {
    beginAnimation();
    displayPlayEffect(kInOutSound);
    titleTo(_titleScale);
    slide(page.bar, true, 0, kMoveRate, false);
    // Without a time of its own the page's animation ends with its back button's move.
    slide(page.back, true, 0, kMoveRate, endAfter < 0);
    if (endAfter >= 0) endAnimAfter(endAfter);
}

void MenuScene::animatePageOut(const PageBar& page, float backRate, float after, bool endsWithBack) {
    beginAnimation();
    slide(page.back, false, after, backRate, endsWithBack);
    slide(page.bar, false, after, kMoveRate, !endsWithBack);
}

void MenuScene::forgetTouches() {
    for (TARVO_TouchObject* object : _touchObjects) object->setCurrTouchId(-1);
}

void MenuScene::placeAdImage() {
    eng::Sprite* ad = createAdImage();
    if (ad == nullptr) return;
    const eng::Size& size = _moreGamesButton->getContentSize();
    _moreGamesButton->removeAllChildren();
    ad->setAnchorPoint(eng::Vec2(1, 1));
    ad->setScale(_adScale);
    ad->setPosition(eng::Vec2(size.width * 0.95f, size.height * 0.95f));
    _moreGamesButton->addChild(ad);
}

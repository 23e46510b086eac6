/*
 * Runs the menu as a state machine over one scene that holds the main page and the Memory,
 * Stickers and Paint pages. A handler first checks that its page is idle, then either sets an out
 * state with the state to follow and calls checkState, or leaves for another scene. Choices such
 * as the number of players, the difficulty or the picked level go into GameManager before
 * runScene. Because the state changes before an animation starts, further presses on the page
 * being left are refused. GameManager also gives init the state and player count to open with.
 */
#include "game/menu/MenuScene.h"

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/engagement/TARVO_AdvManager.h"
#include "TARVO/engagement/TARVO_PopupManager.h"
#include "TARVO/engagement/TARVO_Store_Panel.h"
#include "TARVO/frame/TARVO_MessageBox.h"
#include "TARVO/frame/TARVO_Settings.h"
#include "TARVO/gate/TARVO_GatedAction.h"
#include "TARVO/gate/TARVO_InfoLayer.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/touch/TARVO_Button.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TexturePreloader.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "game/GameManager.h"
#include "game/menu/detail/MenuPictures.h"

namespace {

// Far above the menu's own nodes, whose orders go from 0 to 20.
constexpr int kStorePanelZOrder = 103;

}  // namespace

// Building the menu is no game action for the popup scheduler.
MenuScene::MenuScene() { setCountsPopupAction(false); }
// Defined here, where the TARVO_MessageBox that _quitBox holds is a complete type; the header only
// declares its name.
MenuScene::~MenuScene() = default;

bool MenuScene::init() {
    if (!TARVO_PageLayer::init()) return false;
    // The chain stops at the first part that cannot be built, and init then fails as a whole.
    if (!addBackground() || !addTitle() || !addGameButtons() || !addSettingsAndMoreGames() || !addMemoryPage() ||
        !addStickersPage() || !addPaintPage() || !addDecoration()) {
        return false;
    }
    // Added here and not in addTitle, so it comes after the background and the page bars, which
    // share its order 0.
    addChild(_title, 0);
    _menuState = GameManager::sharedInstance()->getMenuState();
    _numberOfPlayers = GameManager::sharedInstance()->getMemory_nop();
    // Must follow addMemoryPage, which creates the two buttons whose pictures this sets.
    setNumberOfPlayers(_numberOfPlayers);
    TARVO_Bridge::sharedBridge()->trackScreen("Main Menu");
    return true;
}

// --- entering and the back key ---

void MenuScene::onEnter() {
    TARVO_PageLayer::onEnter();
    checkState();
}

void MenuScene::onAllEnterTransitionFinished() {
    TARVO_PageLayer::onAllEnterTransitionFinished();
    // Comes after the base call, so that this setting of the input is the later of the two.
    if (_animating) getEventDispatcher()->setEnabled(false);
}

void MenuScene::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode != eng::KeyCode::kBack) return;
    switch (_menuState) {
        case MENU_MAIN: showQuitBox(); break;
        case MENU_MEMORY:
        case MENU_STICKERS:
        // The null sender is fine, as btnBackPressed goes by the state and does not look at it.
        case MENU_PAINT: btnBackPressed(nullptr); break;
        default: break;  // ignored while a page animates
    }
}

void MenuScene::showQuitBox() {
    // A box still on the scene is kept, so pressing back twice does not stack two. One that was
    // closed has another parent or none, and a new box takes its place.
    if (_quitBox && _quitBox->getParent() == this) return;
    const eng::Size& window = getScreenSize();
    // Landscape windows get 40 percent of the width; portrait and square ones get 60, since they
    // have less of it.
    const float widthPercentage = window.width > window.height ? 40 : 60;
    _quitBox = TARVO_MessageBox::create(TARVO_LocalizedString("exit", "Really sure to quit?"), "popupmessage.png",
                                        widthPercentage, "btnok.png", "btncancel.png");
    if (!_quitBox) return;
    _quitBox->setYesButtonPressedSelector(this, eng::selector(&MenuScene::messageBox_exit_result));
    _quitBox->setManageKeyBack(true);
    addChild(_quitBox.get(), TARVO_MessageBox::kZOrder);
}

void MenuScene::messageBox_exit_result(eng::Ref*) {
    // Captures nothing, so the gate can hold on to it and run it after this method has returned.
    // The store is flushed first, before the director ends the app.
    const auto quit = [] {
        eng::KeyValueStore::shared().flush();
        eng::Director::getInstance()->end();
    };
    // In a kiosk a child alone cannot end the app: a grown-up answers the parental gate first.
    if (TARVO_Settings::sharedSettings().getString("kiosk") == "1") {
        TARVO_GatedAction::open(quit, this);
        return;
    }
    quit();
}

// --- buttons ---

void MenuScene::leaveMain(enMenuPageState next) {
    // For Memory the state goes from MENU_MAIN to MENU_MAIN_OUT, with MENU_MEMORY_IN kept as the
    // one to follow. A second button pressed meanwhile finds another state here and does nothing.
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
    // Leaving MENU_MAIN makes the other buttons of the main page refuse presses; MENU_MAIN as the
    // next state leads back without sliding the page in anew.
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
    // Sent for the press itself, even if no store panel could be created.
    TARVO_Bridge::sharedBridge()->trackEvent("Store", "Main", "Click", 0);
}

void MenuScene::readInfoPanelAhead(eng::Ref*) {
    eng::TexturePreloader::shared().preload(TARVO_InfoLayer::picturesOfPanel());
}

void MenuScene::readStoreAhead(eng::Ref*) {
    eng::TexturePreloader::shared().preload(TARVO_Store_Panel::picturesOfPanel());
}

void MenuScene::startMemory(int difficulty) {
    if (_menuState != MENU_MEMORY) return;
    GameManager* game = GameManager::sharedInstance();
    // Both values are stored before the scene change starts; the player count is also what init
    // reads when the menu is built again.
    game->setMemory_nop(_numberOfPlayers);
    game->setMemory_difficulty(difficulty);
    runScene(GameManager::SCENE_MEMORY, true, TRANSITION_CURTAIN);
}

void MenuScene::btnCard1Pressed(eng::Ref*) { startMemory(1); }
void MenuScene::btnCard2Pressed(eng::Ref*) { startMemory(2); }
void MenuScene::btnCard3Pressed(eng::Ref*) { startMemory(3); }
void MenuScene::btnCard4Pressed(eng::Ref*) { startMemory(4); }

// Sets both pictures together so that exactly one shows as on; a count other than 1 shows as
// multiplayer. addMemoryPage has checked that the textures can be had.
void MenuScene::setNumberOfPlayers(int players) {
    _numberOfPlayers = players;
    const bool single = players == 1;
    _singlePlayer->setTexture(menu_pictures::cachedTexture(single ? "singleplayer_on.png" : "singleplayer_off.png"));
    _multiPlayer->setTexture(menu_pictures::cachedTexture(single ? "multiplayer_off.png" : "multiplayer_on.png"));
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
    // The main page's ad is decoded while this page slides out.
    readAdImageAhead(adDrawnScale());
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
    for (int page = 1; page <= menu_pictures::kPaintPages; ++page) {
        // A button is known by its picture's file name, so addPaintPage must build its buttons
        // from the same paintPageImage names. The key is the page number, starting at 1.
        if (button->getfilename() != menu_pictures::paintPageImage(page)) continue;
        GameManager::sharedInstance()->setKey(page);
        runScene(GameManager::SCENE_PAINT, true, TRANSITION_CURTAIN);
        return;
    }
}

void MenuScene::btnStickersPressed(eng::Ref* sender) {
    auto* button = dynamic_cast<TARVO_TouchObject*>(sender);
    if (_menuState != MENU_STICKERS || button == nullptr) return;
    for (int column = 0; column < menu_pictures::kLevelColumns; ++column) {
        for (int row = 0; row < menu_pictures::kLevelRows; ++row) {
            if (button->getfilename() != menu_pictures::levelImage(column, row)) continue;
            // Levels are numbered along the rows from 1, although the loops go down the columns.
            // With four columns, column 2 of row 1 would give 1 * 4 + 2 + 1 = 7.
            GameManager::sharedInstance()->setKey(row * menu_pictures::kLevelColumns + column + 1);
            runScene(GameManager::SCENE_STICKERS, true, TRANSITION_CURTAIN);
            return;
        }
    }
}

// --- hooks of the panels still to come ---

void MenuScene::requestPopup() { TARVO_PopupManager::sharedInstance()->chooseAndShowPopup(); }
eng::Sprite* MenuScene::createAdImage(float drawnScale) {
    return TARVO_AdvManager::sharedInstance()->loadCurrentAdvImage(drawnScale);
}
void MenuScene::readAdImageAhead(float drawnScale) {
    TARVO_AdvManager::sharedInstance()->readCurrentAdvImageAhead(drawnScale);
}


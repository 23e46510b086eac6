/*
 * Builds one page of the Stickers game and starts its opening movements. The landscape comes first
 * because it sets the scales; the pieces then turn their fractions into positions, which the
 * silhouettes use, and the tray is filled from the same pieces. Several nodes are laid out away
 * from their resting places, and setup starts the actions that bring them in. The page's picture
 * list can be had without building a scene. The back button and the pause panel both leave through
 * the same menu call.
 */
#include "game/stickers/StickersScene.h"

#include <algorithm>
#include <new>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/touch/TARVO_ButtonDoubleConfirm.h"
#include "TARVO/touch/TARVO_ScrollTouchObject.h"
#include "TARVO/touch/TARVO_ScrollViewLayer.h"
#include "engine/base/Create.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/RepeatForever.h"
#include "engine/time/actions/RotateBy.h"
#include "engine/time/actions/ScaleTo.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/actions/Spawn.h"
#include "game/GameManager.h"
#include "game/stickers/StickersLevel.h"
#include "game/stickers/detail/StickersSceneConstants.h"

namespace {

using stickers_detail::eased;
using stickers_detail::kBackButtonZOrder;
using stickers_detail::kCartinaZOrder;
using stickers_detail::kOpeningPanTag;
using stickers_detail::kSilhouetteZOrder;
using stickers_detail::kTraySlideSeconds;
using stickers_detail::kTrayZOrder;

constexpr float kTrayWidthPart = 0.15f;
constexpr float kBackButtonMarginPart = 0.0075f;
constexpr float kBackButtonHeightPart = 0.175f;
constexpr float kPanoramicMarginX = 50;
constexpr int kTrayPriority = 1;
constexpr float kTrayBorderShare = 0.3f;
constexpr float kTrayGapShare = 0.05f;
constexpr float kTrayItemMaxHeight = 1.0f;
constexpr float kPulseScale = 1.3f;

// Levels 9 to 12 are laid out as 1 to 4; 5 to 8 show a stretched landscape that does not pan.
int layoutOf(int level) { return level > 8 ? level - 8 : level; }
// Level 10 has layout 2 and pans; level 6 keeps layout 6 and does not.
bool isPanoramic(int level) { return layoutOf(level) <= 4; }

}  // namespace

StickersScene* StickersScene::create() { return eng::initAndAutorelease(new (std::nothrow) StickersScene()); }

// Follows the choices init makes: the foreground is listed only for a panning level and the
// silhouettes only in album mode. It reads names without creating pieces, and an unknown level
// gives an empty list.
std::vector<eng::PictureRequest> StickersScene::picturesOfPage() {
    GameManager* game = GameManager::sharedInstance();
    const int key = game->getKey();
    StickersLevel level;
    if (!level.loadLandscape(game->getDocument(), key)) return {};
    const std::vector<std::pair<std::string, std::string>> pieces = StickersLevel::pieceFiles(game->getDocument(), key);
    std::vector<eng::PictureRequest> pictures;
    for (const auto& piece : pieces) pictures.push_back({piece.first});
    pictures.push_back({level.getLandscapeFileName()});
    if (isPanoramic(key)) pictures.push_back({level.getForegroundFileName()});
    pictures.push_back({"btnBack.png"});
    if (level.getMode() == STICKER_MODE_ALBUM) {
        for (const auto& piece : pieces) pictures.push_back({piece.second});
    }
    pictures.push_back({"slider_bck.png"});
    return pictures;
}

// Fails when the level is unknown, none of its pieces could be loaded or the landscape is missing.
// A missing back button, tray or tray background does not stop the page.
bool StickersScene::init() {
    if (!TARVO_PageLayer::init()) return false;
    setnotPassThrough(false);
    GameManager* game = GameManager::sharedInstance();
    _stickersLevel = game->getKey();
    StickersLevel level;
    if (!level.load(game->getDocument(), _stickersLevel) || level.getPieces().empty()) return false;
    _mode = level.getMode();
    // The level object ends with this method; the copied references keep its pieces alive.
    _waitingPieces = level.getPieces();
    _stickersNumber = static_cast<int>(_waitingPieces.size());
    if (!layOutLandscape(level)) return false;
    layOutPieces();
    addBackButton();
    if (_mode == STICKER_MODE_ALBUM) addSilhouettes();
    addTrayBackground();
    addTray();
    enableSingleTouch(DISPATCH_SCENE_GRAPH);
    setup();
    TARVO_Bridge* bridge = TARVO_Bridge::sharedBridge();
    bridge->trackEvent("Start", "Stickers", std::to_string(_stickersLevel), 0);
    bridge->trackScreen("Stickers");
    return true;
}

bool StickersScene::layOutLandscape(const StickersLevel& level) {
    const eng::Size& screen = getScreenSize();
    _cartina = eng::Sprite::create(level.getLandscapeFileName());
    if (!_cartina) return false;
    const eng::Size picture = _cartina->getContentSize();
    // Hung from the top-left corner, so panning changes only x.
    _cartina->setAnchorPoint(eng::Vec2(0, 1));
    _cartina->setPosition(0, screen.height);
    addChild(_cartina.get(), kCartinaZOrder);
    if (!isPanoramic(_stickersLevel)) {
        // Each axis is stretched on its own to fill the window. A picture of 1000 by 800 in a
        // window of 2000 by 1200 gets scales 2 and 1.5; the pieces take the smaller, 1.5, on both
        // axes and keep their proportions.
        _cartinaScale = eng::Vec2(screen.width / picture.width, screen.height / picture.height);
        _cartina->setScale(_cartinaScale.x, _cartinaScale.y);
        _pieceScale = std::min(_cartinaScale.x, _cartinaScale.y);
        return true;
    }
    // Fitted to the height alone, so the width may run past the window and leave room to pan.
    const float scale = screen.height / picture.height;
    _cartinaScale = eng::Vec2(scale, scale);
    _cartina->setScale(scale);
    _pieceScale = scale;
    _margins = eng::Vec2(kPanoramicMarginX, 0);
    // A missing foreground leaves the landscape alone.
    _quinte = eng::Sprite::create(level.getForegroundFileName());
    if (!_quinte) return true;
    _quinte->setScale(scale);
    _quinte->setAnchorPoint(eng::Vec2(0, 0));
    const int layout = layoutOf(_stickersLevel);
    _quinteParallax = layout == 1 ? 1.18f : 1.2f;
    // The bounding box is measured after scaling, so the scale must be set before this. Layout 1
    // matches none of these cases and keeps the resting x it had.
    if (layout == 2) _quinteRestX = 0.4f * _quinte->getBoundingBox().size.width;
    if (layout >= 3) _quinteRestX = -0.4f * screen.width;
    _quinte->setPosition(_quinteRestX, 0);
    addChild(_quinte.get(), kCartinaZOrder);
    return true;
}

// Replaces the fractions in the final position with scene coordinates, so it must run just once
// per load. On a landscape of 2000 by 1000, (0.5, 0.25) becomes (1000, 250). This holds because
// the landscape fills the window height and still has its left edge at x 0.
void StickersScene::layOutPieces() {
    const eng::Size landscape = _cartina->getBoundingBox().size;
    for (const eng::RefPtr<Sticker>& piece : _waitingPieces) {
        piece->setScale(_pieceScale);
        piece->setOldScale(_pieceScale);
        const eng::Vec2 fraction = piece->getFinalPosition();
        piece->setFinalPosition(eng::Vec2(fraction.x * landscape.width, fraction.y * landscape.height));
        piece->setPosition(piece->getFinalPosition());
    }
}

void StickersScene::addBackButton() {
    const eng::Size& screen = getScreenSize();
    _btnBack = TARVO_ButtonDoubleConfirm::create("btnBack.png");
    if (!_btnBack) return;
    const float margin = kBackButtonMarginPart * screen.width;
    _btnBack->setAnchorPoint(eng::Vec2(0, 1));
    // Starts one margin beyond the left edge and rests one margin inside it. In a window 1000 wide
    // that is from -7.5 to 7.5; setup does the move.
    _btnBack->setPosition(-margin, screen.height - margin);
    // In a window 800 high the button becomes 140 high, so a picture of 280 gets scale 0.5.
    _btnBack->setScale(kBackButtonHeightPart * screen.height / _btnBack->getContentSize().height);
    _btnBack->setSelectorDoubleConfirm(this, eng::selector(&StickersScene::btnBackPressed));
    _btnBackRest = eng::Vec2(margin, screen.height - margin);
    addChild(_btnBack.get(), kBackButtonZOrder);
}

void StickersScene::addSilhouettes() {
    for (const eng::RefPtr<Sticker>& piece : _waitingPieces) {
        eng::Sprite* silhouette = eng::Sprite::create(piece->getShapeName());
        if (silhouette == nullptr) continue;
        // The conversion uses the landscape's present position, so this must come before setup
        // shifts the landscape for the opening pan.
        silhouette->setPosition(_cartina->convertToNodeSpace(piece->getFinalPosition()));
        // A child inherits its parent's scale, so that is divided out. With landscape scales 2 and
        // 1.5 and a piece scale of 1.5, the silhouette gets 0.75 and 1, and appears at 1.5 both
        // ways like its piece.
        silhouette->setScale(_pieceScale / _cartinaScale.x, _pieceScale / _cartinaScale.y);
        // Carries the piece's tag, which ties the silhouette to its piece even when another one
        // was skipped.
        _cartina->addChild(silhouette, kSilhouetteZOrder, piece->getTag());
        _silhouettes.emplace_back(silhouette);
    }
}

void StickersScene::addTrayBackground() {
    const eng::Size& screen = getScreenSize();
    // Set before the picture is tried, because addTray and setup need the rectangle even without a
    // background. In a window 1000 wide it starts at x 850 and is 150 wide.
    _trayRect = eng::Rect(screen.width * (1 - kTrayWidthPart), 0, screen.width * kTrayWidthPart, screen.height);
    _trayBackground = eng::Sprite::create("slider_bck.png");
    if (!_trayBackground) return;
    _trayBackground->setAnchorPoint(eng::Vec2(0, 0));
    const eng::Size picture = _trayBackground->getContentSize();
    _trayBackground->setScale(_trayRect.size.width / picture.width, _trayRect.size.height / picture.height);
    // Waits just outside the right edge until setup slides it in.
    _trayBackground->setPosition(screen.width, 0);
    addChild(_trayBackground.get(), kTrayZOrder);
}

void StickersScene::addTray() {
    const eng::Size& screen = getScreenSize();
    std::vector<TARVO_ScrollTouchObject*> items;
    for (const eng::RefPtr<Sticker>& piece : _waitingPieces) {
        // The tray shows a separate object made from the piece's file, not the piece itself.
        TARVO_ScrollTouchObject* item = TARVO_ScrollTouchObject::create(piece->getfilename().c_str());
        if (item == nullptr) continue;
        // Items let their touches through, so the tray can tell a scroll from a drag-out.
        item->setNotPassThrough(false);
        item->setDiscardTouchOnAlphaChannel(false);
        // The shared id and tag are what link a tray item to its waiting piece.
        item->setIdObject(piece->getIdObject());
        item->setTag(piece->getTag());
        item->setAnchorPoint(eng::Vec2(0, 0.5f));
        items.push_back(item);
    }
    // The rectangle gives only the size, with its origin at zero; the place in the window is set
    // separately below.
    _tray = TARVO_ScrollViewLayer::create(eng::Rect(eng::Vec2(0, 0), _trayRect.size),
                                          eng::ScrollView::Direction::kVertical);
    if (!_tray) return;
    _tray->setPercBordo(kTrayBorderShare);
    _tray->setDistanza(kTrayGapShare * screen.height);
    _tray->setPercObjMaxHeight(kTrayItemMaxHeight);
    _tray->loadObjects(items);
    _tray->setPosition(screen.width, 0);
    _tray->setPrioScroll(kTrayPriority);
    addChild(_tray.get(), kTrayZOrder);
    _tray->setEnableSound(true);
    _tray->setSelectorDragout(this, eng::selector(&StickersScene::dragOutFromScroll));
}

void StickersScene::setup() {
    const eng::Size& screen = getScreenSize();
    if (GameManager::sharedInstance()->getCanCreateBubble()) {
        // Each round lasts 2.2 seconds, with calls to createBolle at 1.5 and 2.2 seconds. The tag
        // lets the endless action be found again.
        eng::Action* bubbles = eng::RepeatForever::create(eng::Sequence::create(
            eng::DelayTime::create(1.5f), eng::CallFunc::create([this] { createBolle(); }),
            eng::DelayTime::create(0.7f), eng::CallFunc::create([this] { createBolle(); })));
        bubbles->setTag(kBubbleTimerTag);
        runAction(bubbles);
    }
    // Background and tray are separate nodes; the same duration, easing and target keep them
    // together as they slide.
    if (_trayBackground) _trayBackground->runAction(eased(eng::MoveTo::create(kTraySlideSeconds, _trayRect.origin)));
    if (_tray) {
        _tray->runAction(eased(eng::MoveTo::create(kTraySlideSeconds, _trayRect.origin)));
        for (TARVO_ScrollTouchObject* item : _tray->getImages()) {
            // ScaleTo takes absolute values, so the item's own scale is read first: 0.5 grows to
            // 0.65 and returns to 0.5.
            const float scaleX = item->getScaleX();
            const float scaleY = item->getScaleY();
            item->runAction(eng::Sequence::create(
                eng::DelayTime::create(0.8f), eng::ScaleTo::create(1.0f, kPulseScale * scaleX, kPulseScale * scaleY),
                eng::ScaleTo::create(0.6f, scaleX, scaleY)));
        }
    }
    if (_btnBack) {
        _btnBack->runAction(
            eng::Spawn::create(eased(eng::MoveTo::create(1.5f, _btnBackRest)),
                               eased(eng::RotateBy::create(1.5f, 360))));
    }
    // The pan opens on the right end of the landscape. At 1500 wide in a window of 1000 it starts
    // at x -500 and moves to 0; a stretched landscape is as wide as the window and stays in place.
    _cartina->setPosition(screen.width - _cartina->getBoundingBox().size.width, screen.height);
    eng::Action* opening = eased(eng::MoveTo::create(2.0f, eng::Vec2(0, screen.height)));
    opening->setTag(kOpeningPanTag);
    _cartina->runAction(opening);
    // Taken after the jump to the starting place, so it holds that x and not the one used during
    // layout.
    _lastCartinaPosition = _cartina->getPosition();
    scheduleUpdate();
}

// The bubble count lives in the shared manager and outlasts this scene, so it is cleared for
// whichever page comes next.
void StickersScene::onExit() {
    TARVO_PageLayer::onExit();
    GameManager::sharedInstance()->setBubbleNumber(0);
}
void StickersScene::btnBackPressed(eng::Ref*) {
    if (!backAllowed()) return;
    // Effects are stopped before the click is played; the other way round the click would be cut
    // off too.
    TARVO_AudioEngine::sharedInstance()->stopAllEffects();
    TARVO_AudioEngine::sharedInstance()->playEffect("space_click.mp3");
    runStickersMenu();
}

// Leaves like the back button, under the same backAllowed condition, but without stopping effects
// or playing the click.
void StickersScene::pauseBtnBackClick(eng::Ref*) {
    if (backAllowed()) runStickersMenu();
}

// The back key does not leave at once: it opens the pause panel, and only when going back is
// allowed.
void StickersScene::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::kBack && backAllowed()) showPausePanel();
}

void StickersScene::runStickersMenu() { runScene(GameManager::SCENE_MENU_STICKERS, true, TRANSITION_CURTAIN); }

#include "game/stickers/StickersScene.h"

#include <algorithm>
#include <new>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/touch/TARVO_ButtonDoubleConfirm.h"
#include "TARVO/touch/TARVO_ScrollTouchObject.h"
#include "TARVO/touch/TARVO_ScrollViewLayer.h"
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/render/TextureCache.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/FadeIn.h"
#include "engine/time/actions/FadeOut.h"
#include "engine/time/actions/JumpBy.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/RepeatForever.h"
#include "engine/time/actions/RotateBy.h"
#include "engine/time/actions/RotateTo.h"
#include "engine/time/actions/ScaleTo.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/actions/Spawn.h"
#include "engine/time/easing/EaseInOut.h"
#include "game/GameManager.h"
#include "game/stickers/BubbleObject.h"
#include "game/stickers/StickersLevel.h"

namespace {

constexpr float kEaseRate = 2;
constexpr float kTrayWidthPart = 0.15f;
constexpr float kBackButtonMarginPart = 0.0075f;
constexpr float kBackButtonHeightPart = 0.175f;
constexpr float kPanoramicMarginX = 50;
constexpr float kPerspective = 1.1f;
constexpr float kGlideSlowdown = 0.9f;
constexpr float kSpringBack = 6;
constexpr int kCartinaZOrder = 0;
constexpr int kSilhouetteZOrder = 50;
constexpr int kPlacedZOrder = 60;
constexpr int kBubbleZOrder = 71;
constexpr int kTrayZOrder = 80;
constexpr int kRaysZOrder = 81;
constexpr int kBackButtonZOrder = 90;
constexpr int kDraggedZOrder = 100;
constexpr int kLastPlacedPriority = 2;
constexpr int kOpeningPanTag = 842;
constexpr int kTrayPriority = 1;
constexpr float kTrayBorderShare = 0.3f;
constexpr float kTrayGapShare = 0.05f;
constexpr float kTrayItemMaxHeight = 1.0f;
constexpr float kTraySlideSeconds = 0.5f;
constexpr float kPulseScale = 1.3f;

// Levels 9 to 12 are laid out as 1 to 4; 5 to 8 show a stretched landscape that does not pan.
int layoutOf(int level) { return level > 8 ? level - 8 : level; }
bool isPanoramic(int level) { return layoutOf(level) <= 4; }

eng::ActionInterval* eased(eng::ActionInterval* action) { return eng::EaseInOut::create(action, kEaseRate); }

}  // namespace

StickersScene* StickersScene::create() { return eng::initAndAutorelease(new (std::nothrow) StickersScene()); }

bool StickersScene::init() {
    if (!TARVO_PageLayer::init()) return false;
    setnotPassThrough(false);
    GameManager* game = GameManager::sharedInstance();
    _stickersLevel = game->getKey();
    StickersLevel level;
    if (!level.load(game->getDocument(), _stickersLevel) || level.getPieces().empty()) return false;
    _mode = level.getMode();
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
    _cartina->setAnchorPoint(eng::Vec2(0, 1));
    _cartina->setPosition(0, screen.height);
    addChild(_cartina.get(), kCartinaZOrder);
    if (!isPanoramic(_stickersLevel)) {
        _cartinaScale = eng::Vec2(screen.width / picture.width, screen.height / picture.height);
        _cartina->setScale(_cartinaScale.x, _cartinaScale.y);
        _pieceScale = std::min(_cartinaScale.x, _cartinaScale.y);
        return true;
    }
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
    if (layout == 2) _quinteRestX = 0.4f * _quinte->getBoundingBox().size.width;
    if (layout >= 3) _quinteRestX = -0.4f * screen.width;
    _quinte->setPosition(_quinteRestX, 0);
    addChild(_quinte.get(), kCartinaZOrder);
    return true;
}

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
    _btnBack->setPosition(-margin, screen.height - margin);
    _btnBack->setScale(kBackButtonHeightPart * screen.height / _btnBack->getContentSize().height);
    _btnBack->setSelectorDoubleConfirm(this, eng::selector(&StickersScene::btnBackPressed));
    _btnBackRest = eng::Vec2(margin, screen.height - margin);
    addChild(_btnBack.get(), kBackButtonZOrder);
}

void StickersScene::addSilhouettes() {
    for (const eng::RefPtr<Sticker>& piece : _waitingPieces) {
        eng::Sprite* silhouette = eng::Sprite::create(piece->getShapeName());
        if (silhouette == nullptr) continue;
        silhouette->setPosition(_cartina->convertToNodeSpace(piece->getFinalPosition()));
        silhouette->setScale(_pieceScale / _cartinaScale.x, _pieceScale / _cartinaScale.y);
        _cartina->addChild(silhouette, kSilhouetteZOrder, piece->getTag());
        _silhouettes.emplace_back(silhouette);
    }
}

void StickersScene::addTrayBackground() {
    const eng::Size& screen = getScreenSize();
    _trayRect = eng::Rect(screen.width * (1 - kTrayWidthPart), 0, screen.width * kTrayWidthPart, screen.height);
    _trayBackground = eng::Sprite::create("slider_bck.png");
    if (!_trayBackground) return;
    _trayBackground->setAnchorPoint(eng::Vec2(0, 0));
    const eng::Size picture = _trayBackground->getContentSize();
    _trayBackground->setScale(_trayRect.size.width / picture.width, _trayRect.size.height / picture.height);
    _trayBackground->setPosition(screen.width, 0);
    addChild(_trayBackground.get(), kTrayZOrder);
}

void StickersScene::addTray() {
    const eng::Size& screen = getScreenSize();
    std::vector<TARVO_ScrollTouchObject*> items;
    for (const eng::RefPtr<Sticker>& piece : _waitingPieces) {
        TARVO_ScrollTouchObject* item = TARVO_ScrollTouchObject::create(piece->getfilename().c_str());
        if (item == nullptr) continue;
        // Items let their touches through, so the tray can tell a scroll from a drag-out.
        item->setNotPassThrough(false);
        item->setDiscardTouchOnAlphaChannel(false);
        item->setIdObject(piece->getIdObject());
        item->setTag(piece->getTag());
        item->setAnchorPoint(eng::Vec2(0, 0.5f));
        items.push_back(item);
    }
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
        eng::Action* bubbles = eng::RepeatForever::create(eng::Sequence::create(
            eng::DelayTime::create(1.5f), eng::CallFunc::create([this] { createBolle(); }),
            eng::DelayTime::create(0.7f), eng::CallFunc::create([this] { createBolle(); })));
        bubbles->setTag(kBubbleTimerTag);
        runAction(bubbles);
    }
    if (_trayBackground) _trayBackground->runAction(eased(eng::MoveTo::create(kTraySlideSeconds, _trayRect.origin)));
    if (_tray) {
        _tray->runAction(eased(eng::MoveTo::create(kTraySlideSeconds, _trayRect.origin)));
        for (TARVO_ScrollTouchObject* item : _tray->getImages()) {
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
    _cartina->setPosition(screen.width - _cartina->getBoundingBox().size.width, screen.height);
    eng::Action* opening = eased(eng::MoveTo::create(2.0f, eng::Vec2(0, screen.height)));
    opening->setTag(kOpeningPanTag);
    _cartina->runAction(opening);
    _lastCartinaPosition = _cartina->getPosition();
    scheduleUpdate();
}

void StickersScene::onExit() {
    TARVO_PageLayer::onExit();
    GameManager::sharedInstance()->setBubbleNumber(0);
}

void StickersScene::setNewPositionCartina(const eng::Vec2& wanted) {
    const eng::Size& screen = getScreenSize();
    const eng::Size size = _cartina->getBoundingBox().size;
    const eng::Vec2 margin(_margins.x * _pieceScale, _margins.y * _pieceScale);
    eng::Vec2 position = wanted;
    eng::Vec2 overshoot;
    const float rightGap = screen.width - (position.x + size.width - margin.x);
    if (rightGap > 0) overshoot.x = rightGap;
    if (screen.height - (position.y - margin.y) > 0) overshoot.y = screen.height - (position.y - margin.y);
    if (-(position.x + margin.x) < 0) overshoot.x = -(position.x + margin.x);
    if (-(margin.y + position.y - size.height) < 0) overshoot.y = -(margin.y + position.y - size.height);
    if (overshoot.x <= -margin.x) {
        position.x = 0;
        overshoot.x = -margin.x;
    }
    if (overshoot.y <= -margin.y) {
        position.y = size.height;
        overshoot.y = -margin.y;
    }
    if (overshoot.x >= margin.x) {
        position.x = screen.width - size.width;
        overshoot.x = margin.x;
    }
    if (overshoot.y >= margin.y) {
        position.y = screen.height;
        overshoot.y = margin.y;
    }
    _overshoot = overshoot;
    _cartina->setPosition(position);
    placeForeground();
}

void StickersScene::placeForeground() {
    if (_quinte) _quinte->setPositionX(_quinteRestX + _cartina->getPositionX() * _quinteParallax);
}

void StickersScene::update(float dt) {
    if (_panning) {
        const eng::Vec2 moved = _cartina->getPosition() - _lastCartinaPosition;
        if (dt > 0) _glideSpeed = moved.length() / dt;
        if (moved.length() > 0) _glideDirection = moved * (1 / moved.length());
    } else {
        _glideSpeed = std::min(_glideSpeed, kMaxGlideSpeed);
        float step = _glideDirection.x * _glideSpeed * dt;
        _glideSpeed *= kGlideSlowdown;
        const bool overshooting = _overshoot.x != 0 || _overshoot.y != 0;
        if (overshooting && _margins.length() > 0) step += _overshoot.x / _margins.length() * kSpringBack;
        setNewPositionCartina(_cartina->getPosition() + eng::Vec2(step, 0));
    }
    // The opening pan moves the landscape by an action; the foreground follows it too.
    placeForeground();
    _lastCartinaPosition = _cartina->getPosition();
}

bool StickersScene::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (_currentDress) return false;
    _currentTouch = _previousTouch = touch->getLocation();
    _touchRunning = true;
    _touchInsideTray = _trayRect.containsPoint(_currentTouch);
    _touchBeganInTray = _touchInsideTray;
    const bool onPlacedCopy = _mode == STICKER_MODE_FREE &&
                              std::any_of(_placedPieces.begin(), _placedPieces.end(), [this](const auto& piece) {
                                  return piece->containsTouchLocation(_currentTouch);
                              });
    if (!_touchInsideTray && !onPlacedCopy) {
        _cartina->stopActionByTag(kOpeningPanTag);
        _panning = true;
        _panTouchId = touch->getId();
    }
    if (_gameover) {
        bool rewarded = false;
        for (const eng::RefPtr<Sticker>& piece : std::vector<eng::RefPtr<Sticker>>(_placedPieces)) {
            if (!piece->containsTouchLocation(_currentTouch)) continue;
            animateStickerWithSound(piece.get());
            rewarded = true;
        }
        if (!rewarded) makeBubbleAfterGameOver(_currentTouch);
    }
    return true;
}

void StickersScene::onTouchMoved(eng::Touch* touch, eng::Event*) {
    _currentTouch = touch->getLocation();
    _touchInsideTray = _trayRect.containsPoint(_currentTouch);
    takeFromTray();
    if (_currentDress) {
        dragCurrentDress();
    } else if (_panning && touch->getId() == _panTouchId && !_touchInsideTray) {
        setNewPositionCartina(_cartina->getPosition() + (_currentTouch - _previousTouch));
    }
    _previousTouch = _currentTouch;
    const eng::Vec2 lastBubble = GameManager::sharedInstance()->getBubbleLastPos();
    if (_gameover && _currentTouch.distance(lastBubble) > getScreenSize().height / 10) {
        makeBubbleAfterGameOver(_currentTouch);
    }
}

void StickersScene::onTouchEnded(eng::Touch* touch, eng::Event*) {
    _touchRunning = false;
    if (!_trayRect.containsPoint(touch->getLocation()) && _panTouchId != -1) {
        _panning = false;
        _panTouchId = -1;
    }
    if (_currentDress) dropCurrentDress();
}

void StickersScene::onTouchCancelled(eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); }

void StickersScene::takeFromTray() {
    if (!_tray || !_touchRunning || !_touchBeganInTray || _currentDress) return;
    if (!_tray->getTouchExit() || _tray->getCurrentObject() < 0) return;
    for (TARVO_ScrollTouchObject* item : _tray->getImages()) {
        if (item->getIdObject() == _tray->getCurrentObject()) {
            CreateSticker(item);
            return;
        }
    }
}

void StickersScene::CreateSticker(TARVO_ScrollTouchObject* item) {
    const std::string fileName = item->getfilename();
    if (!takePiece(fileName)) return;
    if (_mode == STICKER_MODE_ALBUM || copiesOf(fileName) >= kFreeCopies) disableScrollButton(_currentDress.get());
}

TARVO_ScrollTouchObject* StickersScene::trayItemOf(const std::string& fileName) const {
    if (!_tray) return nullptr;
    for (TARVO_ScrollTouchObject* item : _tray->getImages()) {
        if (item->getfilename() == fileName) return item;
    }
    return nullptr;
}

void StickersScene::disableScrollButton(Sticker* piece) {
    TARVO_ScrollTouchObject* item = trayItemOf(piece->getfilename());
    eng::Texture2D* silhouette = eng::TextureCache::getInstance()->addImage(piece->getShapeName());
    if (item != nullptr && silhouette != nullptr) item->setTexture(silhouette);
}

void StickersScene::enableScrollButton(Sticker* piece) {
    TARVO_ScrollTouchObject* item = trayItemOf(piece->getfilename());
    eng::Texture2D* picture = eng::TextureCache::getInstance()->addImage(piece->getfilename());
    if (item != nullptr && picture != nullptr) item->setTexture(picture);
}

void StickersScene::dragOutFromScroll(eng::Ref*) {}

bool StickersScene::takePiece(const std::string& fileName) {
    if (_currentDress) return false;
    const int limit = _mode == STICKER_MODE_ALBUM ? kAlbumCopies : kFreeCopies;
    if (copiesOf(fileName) >= limit) return false;
    auto waiting = std::find_if(_waitingPieces.begin(), _waitingPieces.end(),
                                [&fileName](const auto& piece) { return piece->getfilename() == fileName; });
    if (waiting == _waitingPieces.end()) return false;
    Sticker* model = waiting->get();
    _previousTouch = _currentTouch;
    if (_mode == STICKER_MODE_ALBUM) {
        _currentDress = model;
        model->setVisible(true);
        model->showShadow();
        addChild(model, kDraggedZOrder);
    } else {
        Sticker* copy = Sticker::create(fileName.c_str());
        if (copy == nullptr) return false;
        copy->setShapeName(model->getShapeName());
        copy->setSoundName(model->getSoundName());
        copy->setTag(model->getTag());
        copy->setIdObject(model->getIdObject());
        copy->setScale(0);
        copy->setOldScale(model->getOldScale());
        copy->setSelectorPressed(this, eng::selector(&StickersScene::stickerMove));
        addChild(copy, kDraggedZOrder);
        copy->showShadow();
        _currentDress = copy;
        _placedPieces.emplace_back(copy);
    }
    TARVO_AudioEngine::sharedInstance()->playEffect("peel.mp3");
    _pickedIndex = static_cast<size_t>(waiting - _waitingPieces.begin());
    _currentDress->setPosition(_currentTouch);
    return true;
}

int StickersScene::copiesOf(const std::string& fileName) const {
    return static_cast<int>(std::count_if(_placedPieces.begin(), _placedPieces.end(),
                                          [&fileName](const auto& piece) { return piece->getfilename() == fileName; }));
}

void StickersScene::dragCurrentDress() {
    Sticker* piece = _currentDress.get();
    piece->setPosition(piece->getPosition() + (_currentTouch - _previousTouch));
    if (_mode == STICKER_MODE_FREE) {
        piece->setScale(piece->getOldScale() / (piece->getPositionY() / getScreenSize().height + 1) * kPerspective);
        return;
    }
    snapCurrentDress();
}

void StickersScene::snapCurrentDress() {
    Sticker* piece = _currentDress.get();
    const float shift = _cartina->getPositionX() + _overshoot.x;
    const eng::Vec2 here = _cartina->convertToNodeSpace(piece->getPosition() - eng::Vec2(shift, 0));
    const eng::Vec2 target = _cartina->convertToNodeSpace(piece->getFinalPosition());
    if (!Sticker::isWithinSnapDistance(Sticker::DistanceBetweenTwoPoints(here, target), getScreenSize().height)) return;
    eng::RefPtr<Sticker> keep(piece);
    _waitingPieces.erase(_waitingPieces.begin() + static_cast<std::ptrdiff_t>(_pickedIndex));
    _placedPieces.push_back(keep);
    const eng::Vec2 targetOnScreen(piece->getFinalPosition().x + shift, piece->getFinalPosition().y);
    piece->removeFromParentAndCleanup(false);
    piece->setPosition(_cartina->convertToNodeSpace(targetOnScreen));
    placeOnLandscape(piece);
    piece->setIsFinalPosition(true);
    for (const eng::RefPtr<eng::Sprite>& silhouette : _silhouettes) {
        if (silhouette->getTag() == piece->getTag()) silhouette->setVisible(false);
    }
    animateStickerWithSound(piece);
    TARVO_AudioEngine::sharedInstance()->playEffect("goccia.mp3");
    _currentDress.reset();
    _touchRunning = false;
    if (_waitingPieces.empty()) {
        _gameover = true;
        showWinPanel();
    }
}

void StickersScene::placeOnLandscape(Sticker* piece) {
    piece->setScale(piece->getScaleX() / _cartinaScale.x, piece->getScaleY() / _cartinaScale.y);
    piece->hideShadow();
    _cartina->addChild(piece, kPlacedZOrder);
}

void StickersScene::dropCurrentDress() {
    eng::RefPtr<Sticker> piece(_currentDress);
    _currentDress.reset();
    const eng::Vec2 onScreen = piece->getPosition();
    piece->removeFromParentAndCleanup(false);
    if (_mode == STICKER_MODE_ALBUM) {
        TARVO_AudioEngine::sharedInstance()->playEffect("boing.mp3");
        piece->hideShadow();
        enableScrollButton(piece.get());
        return;
    }
    const eng::Rect box = piece->getBoundingBox();
    if (box.getMidX() >= _trayRect.origin.x) {
        enableScrollButton(piece.get());
        forgetPlaced(piece.get());
        return;
    }
    piece->setPosition(_cartina->convertToNodeSpace(onScreen));
    placeFreeCopy(piece.get());
}

void StickersScene::placeFreeCopy(Sticker* copy) {
    placeOnLandscape(copy);
    TARVO_AudioEngine::sharedInstance()->playEffect("goccia.mp3");
    // The middle of the copy stays on the picture, so a copy dropped beyond a corner lands on it.
    const eng::Rect box = copy->getBoundingBox();
    const eng::Size picture = _cartina->getContentSize();
    const eng::Vec2 middle(box.getMidX(), box.getMidY());
    const eng::Vec2 clamped(std::clamp(middle.x, 0.0f, picture.width), std::clamp(middle.y, 0.0f, picture.height));
    copy->setPosition(copy->getPosition() + (clamped - middle));
    for (const eng::RefPtr<Sticker>& placed : _placedPieces) placed->updatePriorityTouch(Sticker::kPriorityTouch);
    copy->updatePriorityTouch(kLastPlacedPriority);
    animateStickerWithSound(copy);
}

void StickersScene::forgetPlaced(Sticker* piece) {
    _placedPieces.erase(std::remove_if(_placedPieces.begin(), _placedPieces.end(),
                                       [piece](const auto& placed) { return placed.get() == piece; }),
                        _placedPieces.end());
}

void StickersScene::stickerMove(eng::Ref* sender) {
    auto* copy = static_cast<Sticker*>(sender);
    if (_currentDress || copy->getAnimating() || copy->getParent() != _cartina.get()) return;
    eng::RefPtr<Sticker> keep(copy);
    const eng::Vec2 onScreen = copy->getParent()->convertToWorldSpace(copy->getPosition());
    copy->removeFromParentAndCleanup(false);
    copy->setPosition(onScreen);
    copy->setScale(copy->getOldScale() / (onScreen.y / getScreenSize().height + 1) * kPerspective);
    addChild(copy, kDraggedZOrder);
    copy->showShadow();
    _currentDress = copy;
    TARVO_AudioEngine::sharedInstance()->playEffect("peel.mp3");
}

void StickersScene::animateStickerWithSound(Sticker* piece) {
    if (piece->getAnimating()) return;
    piece->setAnimating(true);
    TARVO_AudioEngine::sharedInstance()->playEffect(piece->getSoundName());
    eng::FiniteTimeAction* reward = nullptr;
    switch (eng::Random::between(0, 2)) {
        case 0: {
            const float scaleX = piece->getScaleX();
            const float scaleY = piece->getScaleY();
            reward = eng::Sequence::create(eased(eng::ScaleTo::create(0.6f, 1.2f * scaleX, 1.2f * scaleY)),
                                           eased(eng::ScaleTo::create(0.6f, scaleX, scaleY)));
            break;
        }
        case 1:
            reward = eng::Sequence::create(eased(eng::RotateTo::create(0.4f, 8)),
                                           eased(eng::RotateTo::create(0.4f, -8)),
                                           eased(eng::RotateTo::create(0.2f, 0)));
            break;
        default:
            reward = eng::JumpBy::create(1.6f, eng::Vec2(0, 0), 0.2f * piece->getBoundingBox().size.height, 3);
            break;
    }
    piece->runAction(eng::Sequence::create(reward, eng::CallFunc::create([piece] { piece->endAnim(); })));
}

void StickersScene::showWinPanel() {
    const eng::Size& screen = getScreenSize();
    _winRays = eng::Sprite::create("Win_raggi.png");
    if (_winRays) {
        _winRays->setPosition(screen.width / 2, screen.height / 2);
        _winRays->setScale(1.42f * screen.width / _winRays->getContentSize().width);
        _winRays->setOpacity(0);
        addChild(_winRays.get(), kRaysZOrder);
        _winRays->runAction(eng::Sequence::create(eng::FadeIn::create(0.5f), eng::RotateBy::create(5.0f, 120),
                                                  eng::FadeOut::create(0.5f),
                                                  eng::CallFunc::create([this] { hideWinPanel(); })));
    }
    TARVO_AudioEngine::sharedInstance()->playEffect("applausi.mp3");
    const eng::Vec2 away(screen.width, _trayRect.origin.y);
    if (_trayBackground) _trayBackground->runAction(eased(eng::MoveTo::create(kTraySlideSeconds, away)));
    if (_tray) _tray->runAction(eased(eng::MoveTo::create(kTraySlideSeconds, away)));
    if (!_endReported) {
        TARVO_Bridge::sharedBridge()->trackEvent("End", "Stickers", std::to_string(_stickersLevel), 0);
        _endReported = true;
    }
}

void StickersScene::hideWinPanel() {
    if (_winRays) _winRays->removeFromParent();
    _winRays.reset();
}

void StickersScene::createBolle() {
    if (GameManager::sharedInstance()->getBubbleNumber() >= BubbleObject::kMaxBubbles) return;
    const eng::Size& screen = getScreenSize();
    BubbleObject* bubble =
        BubbleObject::create(eng::Rect(0, -0.25f * screen.height, screen.width - _trayRect.size.width, 0),
                             screen.width * (0.04f + 0.1f * eng::Random::unit()));
    if (bubble == nullptr) return;
    addChild(bubble, kBubbleZOrder);
    bubble->moveUp();
}

void StickersScene::createBolla(const eng::Vec2& point) {
    if (GameManager::sharedInstance()->getBubbleNumber() >= BubbleObject::kMaxBubbles) return;
    const eng::Size& screen = getScreenSize();
    BubbleObject* bubble =
        BubbleObject::create(eng::Rect(point, eng::Size(0, 0)), screen.width * (0.04f + 0.1f * eng::Random::unit()));
    if (bubble == nullptr) return;
    bubble->setNotPassThrough(true);
    addChild(bubble, kBubbleZOrder);
    bubble->moveUp();
    TARVO_AudioEngine::sharedInstance()->playEffect("bubble.mp3");
}

void StickersScene::makeBubbleAfterGameOver(const eng::Vec2& point) {
    GameManager* game = GameManager::sharedInstance();
    if (!game->getCanCreateBubble()) return;
    createBolla(point);
    game->setBubbleLastPos(point);
}

void StickersScene::btnBackPressed(eng::Ref*) {
    if (!backAllowed()) return;
    TARVO_AudioEngine::sharedInstance()->stopAllEffects();
    TARVO_AudioEngine::sharedInstance()->playEffect("space_click.mp3");
    runStickersMenu();
}

void StickersScene::pauseBtnBackClick(eng::Ref*) {
    if (backAllowed()) runStickersMenu();
}

void StickersScene::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::kBack && backAllowed()) showPausePanel();
}

void StickersScene::runStickersMenu() { runScene(GameManager::SCENE_MENU_STICKERS, true, TRANSITION_CURTAIN); }

// The landscape under the finger: panning, the glide after a pan, and the touches that start drags.
#include <algorithm>
#include <vector>

#include "engine/input/Touch.h"
#include "game/GameManager.h"
#include "game/stickers/StickersScene.h"
#include "game/stickers/detail/StickersSceneConstants.h"

namespace {

using stickers_detail::kOpeningPanTag;

constexpr float kGlideSlowdown = 0.9f;
constexpr float kSpringBack = 6;

}  // namespace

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
    const eng::Vec2 before = _cartina->getPosition();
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
    // At rest (no finger pans, the opening pan is over, the glide too small to move it, no spring back) the
    // landscape stays put until a finger pans it again, which schedules this anew: a still level costs no frames.
    const bool atRest = _panTouchId == -1 && _lastCartinaPosition == before && _overshoot.x == 0 &&
                        _cartina->getActionByTag(kOpeningPanTag) == nullptr;
    if (atRest) unscheduleUpdate();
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
        scheduleUpdate();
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

// The landscape under the finger: panning, the glide after a pan, and the touches that start drags.
#include <algorithm>
#include <vector>

#include "engine/input/Touch.h"
#include "game/GameManager.h"
#include "game/stickers/StickersScene.h"
#include "game/stickers/detail/StickersSceneConstants.h"

namespace {

using stickers_detail::kOpeningPanTag;

// Applied once per update whatever its dt: 1500 falls to 1350, then 1215, and to about 35% after
// ten updates.
constexpr float kGlideSlowdown = 0.9f;
constexpr float kSpringBack = 6;

}  // namespace

// Overshoot is how far an edge has come into its margin, positive at the right and top, negative
// at the left and bottom. With a screen 1000 wide, a picture of 2000 and a margin of 50, x at -970
// puts the right edge at 1030 and gives an overshoot of 20. At -1000 the overshoot reaches the
// full margin and the position is pinned there, so no gap opens beside the picture.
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
    // The foreground's x is derived from the landscape's each time, not accumulated, so repeated
    // calls do not make it drift.
    if (_quinte) _quinte->setPositionX(_quinteRestX + _cartina->getPositionX() * _quinteParallax);
}

// While a pan is on, this only measures speed and direction from the last frame's movement; once
// _panning is false it spends them as a glide.
void StickersScene::update(float dt) {
    const eng::Vec2 before = _cartina->getPosition();
    if (_panning) {
        const eng::Vec2 moved = _cartina->getPosition() - _lastCartinaPosition;
        if (dt > 0) _glideSpeed = moved.length() / dt;
        // The last direction is kept when nothing moved, which also avoids dividing by a zero
        // length.
        if (moved.length() > 0) _glideDirection = moved * (1 / moved.length());
    } else {
        _glideSpeed = std::min(_glideSpeed, kMaxGlideSpeed);
        // The glide is horizontal only. At speed 1500, direction x 0.6 and dt 0.02 the step is 18.
        float step = _glideDirection.x * _glideSpeed * dt;
        _glideSpeed *= kGlideSlowdown;
        const bool overshooting = _overshoot.x != 0 || _overshoot.y != 0;
        // The pull has the sign of the overshoot and fades with it: an overshoot of 50 with
        // margins of length 100 adds 3 per update. setNewPositionCartina then works out the
        // overshoot anew.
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
    // A finger put down while a piece is held gets no entry in _fingers, so its later events
    // change nothing here.
    if (_currentDress) return false;
    const eng::Vec2 at = touch->getLocation();
    FingerTouch& finger = _fingers[touch->getId()] = FingerTouch();
    finger.current = finger.previous = at;
    finger.beganInTray = finger.insideTray = _trayRect.containsPoint(at);
    _handledTouchId = touch->getId();
    // A press on a placed copy must not start a pan, since stickerMove lifts the copy for it.
    const bool onPlacedCopy = _mode == STICKER_MODE_FREE &&
                              std::any_of(_placedPieces.begin(), _placedPieces.end(),
                                          [&at](const auto& piece) { return piece->containsTouchLocation(at); });
    // A pan follows the finger that began it; a second finger on the landscape does not take it over.
    if (!finger.insideTray && !onPlacedCopy && _panTouchId == -1) {
        // The opening pan would otherwise go on moving the landscape against the finger.
        _cartina->stopActionByTag(kOpeningPanTag);
        _panning = true;
        _panTouchId = touch->getId();
        scheduleUpdate();
    }
    if (_gameover) {
        bool rewarded = false;
        // Loops over a copy of the list, so a change to _placedPieces during a reward could not
        // upset the loop.
        for (const eng::RefPtr<Sticker>& piece : std::vector<eng::RefPtr<Sticker>>(_placedPieces)) {
            if (!piece->containsTouchLocation(at)) continue;
            animateStickerWithSound(piece.get());
            rewarded = true;
        }
        if (!rewarded) makeBubbleAfterGameOver(at);
    }
    return true;
}

void StickersScene::onTouchMoved(eng::Touch* touch, eng::Event*) {
    auto found = _fingers.find(touch->getId());
    if (found == _fingers.end()) return;
    FingerTouch& finger = found->second;
    finger.current = touch->getLocation();
    finger.insideTray = _trayRect.containsPoint(finger.current);
    _handledTouchId = touch->getId();
    // Comes before the drag step, so a piece just taken is scaled and can snap within the same
    // event.
    takeFromTray(finger);
    if (_currentDress) {
        if (touch->getId() == _dressTouchId) dragCurrentDress(finger);
    } else if (_panning && touch->getId() == _panTouchId && !finger.insideTray) {
        setNewPositionCartina(_cartina->getPosition() + (finger.current - finger.previous));
    }
    // Updated even when the landscape did not move, so a panning finger that crosses the tray and
    // comes back causes no jump.
    finger.previous = finger.current;
    const eng::Vec2 lastBubble = GameManager::sharedInstance()->getBubbleLastPos();
    // Spaces the bubbles along the finger's path: on a screen 800 high the next one needs more
    // than 80 from the last.
    if (_gameover && finger.current.distance(lastBubble) > getScreenSize().height / 10) {
        makeBubbleAfterGameOver(finger.current);
    }
}

void StickersScene::onTouchEnded(eng::Touch* touch, eng::Event*) {
    _fingers.erase(touch->getId());
    if (touch->getId() == _panTouchId) {
        // Clearing _panning lets update start the glide. A pan that ends over the tray leaves it
        // set, so the landscape stops without gliding.
        if (!_trayRect.containsPoint(touch->getLocation())) _panning = false;
        _panTouchId = -1;
    }
    if (_currentDress && touch->getId() == _dressTouchId) dropCurrentDress();
}

void StickersScene::onTouchCancelled(eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); }

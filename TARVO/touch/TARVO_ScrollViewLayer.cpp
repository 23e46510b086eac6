/*
 * Lays out a strip of items along the scroll axis and decides for a touch whether it taps an item,
 * holds it, scrolls the content or leaves the tray. loadObjects moves _runningLength along as a
 * cursor while it scales, places and adds the items, then sets content size, start offset and
 * sound distance from it. During a touch, pressedButton records _pressedItem before the tray's own
 * onTouchBegan runs, and the move handler clears it once the finger scrolls. releaseButton passes
 * a tap to the owner while _pressedItem is set and _touchExit is false; endTouch returns both to
 * idle.
 */
#include "TARVO/touch/TARVO_ScrollViewLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/touch/TARVO_ScrollTouchObject.h"
#include "engine/base/Create.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/math/MathConstants.h"

namespace {

constexpr float kDefaultGapShare = 0.04f;
constexpr float kDefaultGapShareBothWays = 0.065f;
constexpr float kDefaultBorderShare = 0.3f;
// Degrees within which a move counts as sideways for a vertical tray, and as along a horizontal one.
constexpr float kSidewaysDegrees = 30;
constexpr float kHoldLimitBothWays = 3;
constexpr char kKidsControlPicture[] = "empty.png";

// The item's bounding box, children included, in its own space.
eng::Rect localBoxWithChildren(const eng::Node& item) {
    // Starts from the item's content area at the origin and grows with the visible children, so a
    // hidden child does not shift the centre that centraImmagine works out.
    eng::Rect box(eng::Vec2(), item.getContentSize());
    for (const eng::Node* child : item.getChildren()) {
        if (child->isVisible()) box = box.unionWithRect(child->getBoundingBoxWithChildren());
    }
    return box;
}

// Degrees between the move and the x axis, 0 to 180.
float angleToXAxis(const eng::Vec2& move) {
    float length = move.length();
    // A move of no length has no direction, and dividing by it would fail.
    if (length <= 0) return 0;
    // Rounding can push the ratio slightly past 1, where acos gives NaN, hence the clamp. The sign
    // of y is lost: (0, 5) and (0, -5) both give 90, while (-3, 0) gives 180.
    return std::acos(std::clamp(move.x / length, -1.0f, 1.0f)) / eng::kRadiansPerDegree;
}

}  // namespace

TARVO_ScrollViewLayer* TARVO_ScrollViewLayer::create(const eng::Rect& rect, Direction direction) {
    auto* tray = new TARVO_ScrollViewLayer();
    return eng::autoreleaseIfInitialised(tray, tray->init(rect, direction));
}

bool TARVO_ScrollViewLayer::init(const eng::Rect& rect, Direction direction) {
    if (!initWithViewSize(rect.size)) return false;
    setDirection(direction);
    // The tray is its own delegate, so scrolling comes back to it through scrollViewDidScroll.
    setDelegate(this);
    setContentSize(rect.size);
    // Loading changes the content size later, so layout and hit tests take the fixed tray size
    // from here. The origin is not used to place the tray.
    _rect = rect;
    return true;
}

TARVO_ScrollViewLayer::~TARVO_ScrollViewLayer() {
    // Detached first, so that nothing in the teardown reports a scroll to a half-destroyed tray.
    setDelegate(nullptr);
    if (_priorityListener) {
        // A finger it still holds is not cancelled back into a tray being destroyed.
        _priorityListener->onTouchCancelled = nullptr;
        // The listener's lambdas hold a bare this, and a fixed-priority listener does not go away
        // with its node.
        getEventDispatcher()->removeEventListener(_priorityListener.get());
    }
    _pressedItem = nullptr;
    // These are plain pointers, so they are forgotten before the container lets the items go.
    _images.clear();
    removeAllChildrenWithCleanup(true);
}

void TARVO_ScrollViewLayer::setSelectorPress(eng::Ref* target, eng::SelectorFunction function) {
    _selectorPress = eng::Selector(target, function);
}

void TARVO_ScrollViewLayer::setSelectorHold(eng::Ref* target, eng::SelectorFunction function) {
    _selectorHold = eng::Selector(target, function);
}

void TARVO_ScrollViewLayer::setSelectorRelease(eng::Ref* target, eng::SelectorFunction function) {
    _selectorRelease = eng::Selector(target, function);
}

void TARVO_ScrollViewLayer::setSelectorDragout(eng::Ref* target, eng::SelectorFunction function) {
    _selectorDragout = eng::Selector(target, function);
}

// --- layout ---

void TARVO_ScrollViewLayer::loadObjects(const std::vector<TARVO_ScrollTouchObject*>& objects) {
    // The old items leave the container before the new ones come; a caller may hand some of them back.
    std::vector<eng::RefPtr<TARVO_ScrollTouchObject>> kept(objects.begin(), objects.end());
    // _pressedItem may point at an item that cleanScroll is about to remove, so it is cleared
    // first.
    resetScroll();
    cleanScroll();
    // Must precede the loop, because centraImmagine adds _distanza after each item.
    impostaDistanza();
    if (getDirection() != Direction::kBoth) _runningLength += _margin * trayLength();
    for (TARVO_ScrollTouchObject* item : objects) {
        // Null entries take no place in _images, so the positions selectObject accepts count real
        // items alone.
        if (item == nullptr) continue;
        _images.push_back(item);
        // This and the next two calls replace any press, hold and release selectors the item had
        // before.
        item->setSelectorPressed(this, eng::selector(&TARVO_ScrollViewLayer::pressedButton));
        item->setSelectorHold(this, eng::selector(&TARVO_ScrollViewLayer::holdButton), kHoldDelay);
        item->setSelectorRelease(this, eng::selector(&TARVO_ScrollViewLayer::releaseButton));
        // Scaling comes before placing, since centraImmagine advances the cursor by the scaled
        // size.
        scalaImmagine(item);
        centraImmagine(item);
        addChild(item, kItemZOrder);
        if (item->getKidsControlEnabled()) addKidsControl(item);
        aggiornaContentSize(_runningLength);
    }
    if (_images.empty()) return;
    float margin = getDirection() != Direction::kBoth ? _margin * trayLength() : 0;
    // The loop leaves a gap after the last item, which is swapped for the trailing margin. In a
    // vertical tray 400 high with margin 0.1, gap 16 and two items 100 high, the cursor goes 40,
    // 156, 272 and ends at 272 - 16 + 40 = 296.
    _runningLength = _runningLength - _distanza + margin;
    aggiornaContentSize(_runningLength);
    impostaOffset();
    impostaDeltaSound();
}

void TARVO_ScrollViewLayer::addKidsControl(TARVO_ScrollTouchObject* item) {
    TARVO_KidsControlButton2* gate = TARVO_KidsControlButton2::create(kKidsControlPicture);
    if (gate == nullptr) return;
    gate->setSelectorRelease(this, eng::selector(&TARVO_ScrollViewLayer::releaseKidsControlButton));
    gate->setAnchorPoint(eng::Vec2(0, 0));
    // With its anchor at the corner and the item's own content size, the gate covers the item, and
    // as a child it follows the item's scale.
    gate->setContentSize(item->getContentSize());
    gate->setTag(kKidsControlTag);
    gate->setNotPassThrough(false);
    // Undoes the release selector loadObjects has just set, so this call has to come after it. A
    // finger's tap then reaches the owner through releaseKidsControlButton.
    item->setSelectorRelease(nullptr, nullptr);
    item->addChild(gate);
}

void TARVO_ScrollViewLayer::resetScroll() {
    _pressedItem = nullptr;
    _runningLength = 0;
}

void TARVO_ScrollViewLayer::cleanScroll() {
    for (TARVO_ScrollTouchObject* item : _images) item->removeFromParentAndCleanup(true);
    _images.clear();
}

void TARVO_ScrollViewLayer::impostaDistanza() {
    // -1 marks a gap nobody has set. The derived gap is stored, so a later load reuses it instead
    // of working it out again.
    if (_distanza != -1) return;
    const eng::Size& size = _rect.size;
    switch (getDirection()) {
        case Direction::kVertical: _distanza = kDefaultGapShare * size.height; break;
        case Direction::kHorizontal: _distanza = kDefaultGapShare * size.width; break;
        case Direction::kBoth:
            // A tray of 300 by 200 gets 0.065 * 300 = 19.5.
            _distanza = kDefaultGapShareBothWays * std::max(size.width, size.height);
            break;
    }
}

void TARVO_ScrollViewLayer::scalaImmagine(TARVO_ScrollTouchObject* item) {
    if (_percBordo == -1) _percBordo = kDefaultBorderShare;
    eng::Rect measured = item->getBoundingBoxWithChildren();
    // An item without width or height would cause a division by zero below.
    if (getDirection() == Direction::kBoth || measured.size.width <= 0 || measured.size.height <= 0) return;
    const eng::Size& tray = _rect.size;
    float factor = 1;
    if (getDirection() == Direction::kVertical) {
        // Fits the width first, then lets the caps shrink the result. With a tray of 200 by 400,
        // border 0.3 and an item of 70 by 100, the factor is 140 / 70 = 2 and the height 200. Four
        // items per tray allow 100, so the factor falls to 1. A maximum height share of 0.4 allows
        // 80, which leaves 0.8.
        factor = (tray.width - tray.width * _percBordo) / measured.size.width;
        float height = measured.size.height * factor;
        if (_numeroOggetti > 0 && height > tray.height / _numeroOggetti) {
            factor *= (tray.height / _numeroOggetti) / height;
            // The next cap compares against the height after this one, so it has to be worked out
            // again.
            height = measured.size.height * factor;
        }
        if (_percObjMaxHeight > 0 && height > tray.width * _percObjMaxHeight) {
            factor *= (tray.width * _percObjMaxHeight) / height;
        }
    } else {
        factor = (tray.height - tray.height * _percBordo) / measured.size.height;
        float width = measured.size.width * factor;
        if (_numeroOggetti > 0 && width > tray.width / _numeroOggetti) {
            factor *= (tray.width / _numeroOggetti) / width;
        }
    }
    // The measured box already includes the present scale, so the factor multiplies it. An item
    // loaded again at the right size gets a factor of about 1.
    item->setScale(item->getScaleX() * factor, item->getScaleY() * factor);
}

void TARVO_ScrollViewLayer::centraImmagine(TARVO_ScrollTouchObject* item) {
    const eng::Size& content = item->getContentSize();
    if (content.width > 0 && content.height > 0) {
        eng::Rect local = localBoxWithChildren(*item);
        // Moves the anchor to the middle of the whole picture, children included, so that
        // setPosition centres all of it. A child reaching x = 140 on an item 100 wide puts the
        // middle at 70 and the anchor at 0.7.
        item->setAnchorPoint(eng::Vec2(local.getMidX() / content.width, local.getMidY() / content.height));
    }
    _lastItemSize = item->getBoundingBoxWithChildren().size;
    if (getDirection() == Direction::kVertical) {
        // The cursor climbs from 0, so the first item of the list lies lowest and the last one at
        // the top end.
        item->setPosition(_rect.size.width / 2, _runningLength + _lastItemSize.height / 2);
        _runningLength += _lastItemSize.height + _distanza;
    } else {
        // A tray scrolling both ways takes this branch too.
        item->setPosition(_runningLength + _lastItemSize.width / 2, _rect.size.height / 2);
        _runningLength += _lastItemSize.width + _distanza;
    }
}

void TARVO_ScrollViewLayer::aggiornaContentSize(float length) {
    const eng::Size& size = getContentSize();
    if (getDirection() == Direction::kVertical) {
        setContentSize(eng::Size(size.width, length));
    } else {
        setContentSize(eng::Size(length, size.height));
    }
}

void TARVO_ScrollViewLayer::impostaOffset() {
    if (getDirection() == Direction::kVertical) {
        // Lines the top of the content up with the top of the tray: 400 - 1000 = -600 for long
        // content, 400 - 296 = 104 for content shorter than the tray.
        setContentOffset(eng::Vec2(0, _rect.size.height - _runningLength), false);
    } else if (getDirection() == Direction::kHorizontal) {
        setContentOffset(eng::Vec2(0, getContentOffset().y), false);
    }
    // The scroll sound counts from where the content starts.
    eng::Vec2 offset = getContentOffset();
    // Taken after the offset is set, so the jump to the start is not counted as scrolling.
    _lastOffset = static_cast<int>(getDirection() == Direction::kHorizontal ? offset.x : offset.y);
    _scrolledDistance = 0;
}

void TARVO_ScrollViewLayer::impostaDeltaSound() {
    if (_deltaSound != -1 || _images.empty()) return;
    eng::Size first = _images.front()->getBoundingBoxWithChildren().size;
    // A first item 100 long with a gap of 16 gives 116. The value is kept for later loads, even
    // when their first item has another size.
    _deltaSound = (getDirection() == Direction::kVertical ? first.height : first.width) + _distanza;
}

float TARVO_ScrollViewLayer::trayLength() const {
    return getDirection() == Direction::kVertical ? _rect.size.height : _rect.size.width;
}

// --- selection and priority ---

void TARVO_ScrollViewLayer::selectObject(int index) {
    if (index < 0 || index >= static_cast<int>(_images.size())) return;
    TARVO_ScrollTouchObject* item = _images[index];
    // releaseButton refuses while _touchExit is true or no item is pressed, so both are set up for
    // this call and put back to idle after it.
    _touchExit = false;
    _pressedItem = item;
    _selectorPress(item);
    releaseButton(item);
    _pressedItem = nullptr;
    _touchExit = true;
}

void TARVO_ScrollViewLayer::setPrioScroll(int priority) {
    // Also leaves a priority listener from an earlier call in force.
    if (priority == 0) return;
    eng::EventDispatcher* dispatcher = getEventDispatcher();
    // Otherwise both the scroll view's listener and the priority one would deliver the same touch.
    dispatcher->removeEventListener(getTouchListener());
    if (_priorityListener) {
        // A repeated call moves the existing listener instead of adding a second one.
        dispatcher->setPriority(_priorityListener.get(), priority);
    } else {
        _priorityListener = eng::EventListenerTouchOneByOne::create();
        _priorityListener->setSwallowTouches(true);
        _priorityListener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) {
            return onTouchBegan(touch, event);
        };
        _priorityListener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
        _priorityListener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
        _priorityListener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) {
            onTouchCancelled(touch, event);
        };
        dispatcher->addEventListenerWithFixedPriority(_priorityListener.get(), priority);
    }
    _priority = priority;
}

// --- touches ---

bool TARVO_ScrollViewLayer::isFollowed(const eng::Touch* touch) const {
    return _enableMultitouch || touch->getId() <= 0;
}

bool TARVO_ScrollViewLayer::checkAngleH(const eng::Vec2& move) const {
    float angle = angleToXAxis(move);
    // Between 60 and 120 degrees: a move of (1, 5) lies at about 79 and leaves a horizontal tray.
    return angle > 90 - kSidewaysDegrees && angle < 90 + kSidewaysDegrees;
}

bool TARVO_ScrollViewLayer::checkAngleV(const eng::Vec2& move) const {
    float angle = angleToXAxis(move);
    // Two ranges are needed because a move to the left lies near 180: (-5, 1) gives about 169.
    return angle < kSidewaysDegrees || angle > 180 - kSidewaysDegrees;
}

bool TARVO_ScrollViewLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (!isFollowed(touch)) return false;
    eng::Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!eng::Rect(eng::Vec2(), _rect.size).containsPoint(point)) {
        // Items can reach beyond the visible area. With the flag set, holdButton and releaseButton
        // refuse a touch on such a part.
        _touchExit = true;
        return false;
    }
    if (!eng::ScrollView::onTouchBegan(touch, event)) return false;
    _touchExit = false;
    _holdFired = false;
    _startTouch = _previousTouch = _currentTouch = touch->getLocation();
    // Relies on the item's listener running before this one: pressedButton has then already stored
    // the item under the finger.
    if (_pressedItem != nullptr) _currentObject = _pressedItem->getIdObject();
    return true;
}

bool TARVO_ScrollViewLayer::leavesSideways(const eng::Vec2& move) const {
    // The direction of a tiny move is mostly jitter, so it is not judged.
    if (move.length() < kDragOutMinLength) return false;
    switch (getDirection()) {
        case Direction::kVertical: return checkAngleV(move);
        case Direction::kHorizontal: return checkAngleH(move);
        case Direction::kBoth: break;
    }
    return false;
}

bool TARVO_ScrollViewLayer::dropsPress() const {
    bool horizontal = getDirection() == Direction::kHorizontal;
    // Movement across the axis does not count. In a vertical tray 400 high the limit is 8, so
    // going from y = 100 to 109 drops the press and going to 105 keeps it.
    float travelled = horizontal ? _currentTouch.x - _startTouch.x : _currentTouch.y - _startTouch.y;
    float limit = kTapLimitShare * (horizontal ? _rect.size.width : _rect.size.height);
    return std::abs(travelled) > limit;
}

void TARVO_ScrollViewLayer::dropPress() {
    // Needs a pressed item, which the caller checks. releaseKidsControlButton does not look at
    // _pressedItem, so clearing that alone would not stop the gate; it has to be muted itself.
    if (auto* gate = _pressedItem->getChildByTag(kKidsControlTag)) {
        static_cast<TARVO_KidsControlButton2*>(gate)->disablePropagateEvent(nullptr);
    }
    _pressedItem = nullptr;
    _currentObject = -1;
}

void TARVO_ScrollViewLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    // Once the hold has fired the content stays still under the finger.
    if (!isFollowed(touch) || _touchExit || _holdFired) return;
    _currentTouch = touch->getLocation();
    // Judges the step since the last move that was followed, not the whole path from the start.
    if ((_selectorDragout.isSet() || _stopScrollWhenDifferentDirection) &&
        leavesSideways(_currentTouch - _previousTouch)) {
        _touchExit = true;
        return;
    }
    if (_pressedItem != nullptr && dropsPress()) {
        dropPress();
        // This move is not scrolled and _previousTouch stays, so the next direction test spans
        // both moves.
        return;
    }
    eng::ScrollView::onTouchMoved(touch, event);
    _previousTouch = _currentTouch;
}

void TARVO_ScrollViewLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    eng::ScrollView::onTouchEnded(touch, event);
    // The item's release has to come before this, because releaseButton needs _pressedItem.
    endTouch();
}

void TARVO_ScrollViewLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    eng::ScrollView::onTouchCancelled(touch, event);
    endTouch();
    // Puts the content back to x = 0 and keeps its place along the axis.
    if (getDirection() == Direction::kVertical) setContentOffset(eng::Vec2(0, getContentOffset().y), false);
}

void TARVO_ScrollViewLayer::endTouch() {
    _pressedItem = nullptr;
    _touchExit = true;
    _currentObject = -1;
}

// --- item callbacks ---

// An item follows any finger; the tray hears only from the items under a finger it follows.
bool TARVO_ScrollViewLayer::isFollowedItem(const eng::Ref* sender) const {
    auto* item = dynamic_cast<const TARVO_TouchObject*>(sender);
    // An idle item has touch id -1 and passes, which lets selectObject go through releaseButton.
    return item != nullptr && (_enableMultitouch || item->getCurrTouchId() <= 0);
}

void TARVO_ScrollViewLayer::pressedButton(eng::Ref* sender) {
    auto* item = dynamic_cast<TARVO_ScrollTouchObject*>(sender);
    if (item == nullptr || !isFollowedItem(item)) return;
    // Stored before the owner is called, so getPressedItem is right inside the callback.
    // _currentObject follows later, in onTouchBegan.
    _pressedItem = item;
    _selectorPress(item);
}

void TARVO_ScrollViewLayer::holdButton(eng::Ref* sender) {
    // A finger that has scrolled away has already cleared _pressedItem in onTouchMoved, so its
    // hold ends here.
    if (_touchExit || _pressedItem == nullptr || !isFollowedItem(sender)) return;
    eng::Size size = _pressedItem->getBoundingBoxWithChildren().size;
    float limit = kHoldLimitBothWays;
    if (getDirection() == Direction::kVertical) limit = size.height / 2;
    if (getDirection() == Direction::kHorizontal) limit = size.width / 2;
    // Straight-line distance, so it also catches drifting across the axis, which dropsPress
    // ignores. An item 100 long allows 50 points.
    if (_currentTouch.distance(_startTouch) > limit) {
        _pressedItem = nullptr;
        _currentObject = -1;
    } else if (_selectorHold.isSet()) {
        // The press itself stays recorded, so lifting the finger on the item can still send the
        // release callback.
        _holdFired = true;
        _selectorHold(sender);
    }
}

void TARVO_ScrollViewLayer::releaseButton(eng::Ref* sender) {
    if (!_touchExit && _pressedItem != nullptr && isFollowedItem(sender)) _selectorRelease(sender);
}

void TARVO_ScrollViewLayer::releaseKidsControlButton(eng::Ref* sender) {
    auto* gate = dynamic_cast<TARVO_KidsControlButton2*>(sender);
    // The gate's parent is the item, so the owner gets the same kind of sender as from
    // releaseButton.
    if (gate != nullptr) _selectorRelease(gate->getParent());
}

// --- scroll sound ---

void TARVO_ScrollViewLayer::scrollViewDidScroll(eng::ScrollView*) {
    if (getDirection() == Direction::kBoth) return;
    eng::Vec2 offset = getContentOffset();
    float along = getDirection() == Direction::kHorizontal ? offset.x : offset.y;
    // Adds up whole points in either direction, so scrolling back and forth counts as well.
    _scrolledDistance += std::abs(static_cast<int>(along - _lastOffset));
    _lastOffset = static_cast<int>(along);
    // With a distance of 116, the scroll that brings the sum above it plays the sound, and the
    // count restarts from 0 without carrying the excess. While the sound is off the sum keeps
    // growing.
    if (_scrolledDistance > _deltaSound && _enableSound) {
        TARVO_AudioEngine::sharedInstance()->playEffect(kScrollSound);
        _scrolledDistance = 0;
    }
}

void TARVO_ScrollViewLayer::scrollViewDidZoom(eng::ScrollView*) {}

/*
 * Scrolls by moving a container node under a fixed view rectangle, so the container's position is
 * the scroll offset. Touch handlers move it directly during a drag, while one frame timer measures
 * the finger's speed and afterwards drives flings and timed moves; _motion says which of these is
 * active. Releasing a drag either starts a fling or settles, and settling turns an offset beyond
 * the limits into a timed move back. Scrolling goes through moveContainerTo, which also tells the
 * delegate.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/time/Director.h"
#include "engine/widgets/ScrollViewDelegate.h"

namespace eng {

namespace {

// The single key under which the frame timer is scheduled, found and removed.
const char* const kMotionTimer = "eng.ScrollView.motion";

// Dragged beyond an edge, the content follows the finger at this share of its movement.
constexpr float kBeyondEdgeDragShare = 0.5f;

float clampAxis(float value, float low, float high) { return std::max(low, std::min(high, value)); }

// Starts fast and slows towards the end: 0.5 gives 0.75, and 1 gives exactly 1, so a timed move
// lands on its target.
float easeOut(float t) { return 1 - (1 - t) * (1 - t); }

// Offsets beyond the limits shown at kBeyondEdgeDragShare of the finger's way, and back.
float resisted(float free, float low, float high) {
    // With a high limit of 0, a finger 40 past it shows the content at 20; unresisted turns that
    // 20 back into 40.
    if (free > high) return high + (free - high) * kBeyondEdgeDragShare;
    if (free < low) return low + (free - low) * kBeyondEdgeDragShare;
    return free;
}

float unresisted(float shown, float low, float high) {
    if (shown > high) return high + (shown - high) / kBeyondEdgeDragShare;
    if (shown < low) return low + (shown - low) / kBeyondEdgeDragShare;
    return shown;
}

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    return autoreleaseIfInitialised(view, view->initWithViewSize(viewSize, container));
}

bool ScrollView::init() { return initWithViewSize(Size()); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    // A parented container is refused here because setContainer would ignore it, leaving the view
    // without the container that the other methods dereference.
    if ((container != nullptr && container->getParent() != nullptr) || !Layer::init()) return false;
    setAnchorPoint(Vec2());
    _viewSize = viewSize;
    if (container == nullptr) {
        container = Node::create();
        container->setContentSize(viewSize);
    }
    setContainer(container);

    _touchListener = EventListenerTouchOneByOne::create();
    // The listener calls the virtual handlers, so a subclass override takes effect without
    // replacing the listener.
    _touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    _touchListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    _touchListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    return true;
}

// --- geometry ---

void ScrollView::setViewSize(const Size& size) { _viewSize = size; }

void ScrollView::setContainer(Node* container) {
    if (container == nullptr || container->getParent() != nullptr) return;
    // The base class's methods are named explicitly here and for adding: this class's own versions
    // refuse the container or redirect children into it.
    if (_container) Node::removeChild(_container.get(), true);
    _container = container;
    // Position must mean the container's lower-left corner, since the offset limits are computed
    // from that corner.
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2());
    _container->setPosition(Vec2());
    Node::addChild(_container.get(), 0, _container->getTag());
    // Calls the base directly, as the size comes from the container and need not be written back
    // to it.
    Layer::setContentSize(_container->getContentSize());
}

void ScrollView::setContentSize(const Size& size) {
    // The container is null until setContainer has first run.
    if (_container) _container->setContentSize(size);
    Layer::setContentSize(size);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollSeconds);
        return;
    }
    Vec2 target = _bounceable ? offset : clampToLimits(offset);
    // Setting the offset it has leaves a fling or bounce in progress alone.
    if (target == getContentOffset()) return;
    // A running fling or timed move would overwrite the new offset on its next frame. A drag keeps
    // its timer, which is still needed to measure speed.
    if (_motion != Motion::kDragging) stopMotion();
    moveContainerTo(target);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    Vec2 target = _bounceable ? offset : clampToLimits(offset);
    // Without a positive time the move is immediate, which also keeps stepAnimation from dividing
    // by zero.
    if (seconds <= 0) {
        setContentOffset(target, false);
        return;
    }
    _animationStart = getContentOffset();
    _animationTarget = target;
    _animationSeconds = seconds;
    _animationElapsed = 0;
    startMotion(Motion::kAnimating);
}

Vec2 ScrollView::getContentOffset() const { return _container->getPosition(); }

// A view of 100 by 100 over content of 300 by 200 has the minimum (-200, -100) and the maximum (0,
// 0). With content of 60 by 60 both are (0, 40), which pins it to the top-left.
Vec2 ScrollView::minContainerOffset() const {
    const Size& content = _container->getContentSize();
    float width = content.width * _container->getScaleX();
    float height = content.height * _container->getScaleY();
    return Vec2(std::min(0.0f, _viewSize.width - width), _viewSize.height - height);
}

Vec2 ScrollView::maxContainerOffset() const {
    const Size& content = _container->getContentSize();
    float height = content.height * _container->getScaleY();
    return Vec2(0, std::max(0.0f, _viewSize.height - height));
}

Vec2 ScrollView::clampToLimits(const Vec2& offset) const {
    Vec2 low = minContainerOffset();
    Vec2 high = maxContainerOffset();
    return Vec2(clampAxis(offset.x, low.x, high.x), clampAxis(offset.y, low.y, high.y));
}

// Exact comparison works because clamping returns a value within the limits unchanged.
bool ScrollView::isWithinLimits(const Vec2& offset) const { return clampToLimits(offset) == offset; }

// Only the scale changes here; the offset stays, and the limits are derived from the scale
// whenever they are asked for.
void ScrollView::setZoomScale(float scale) {
    if (scale == getZoomScale()) return;
    _container->setScale(scale);
    if (_delegate) _delegate->scrollViewDidZoom(this);
}

float ScrollView::getZoomScale() const { return _container->getScaleX(); }

void ScrollView::moveContainerTo(const Vec2& offset) {
    // Returning early keeps the delegate from hearing about moves that change nothing.
    if (offset == getContentOffset()) return;
    _container->setPosition(offset);
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

Vec2 ScrollView::alongDirection(const Vec2& delta) const {
    switch (_direction) {
        case Direction::kHorizontal:
            return Vec2(delta.x, 0);
        case Direction::kVertical:
            return Vec2(0, delta.y);
        case Direction::kBoth:
            break;
    }
    return delta;
}

// --- touches ---

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    // A second finger is refused while the first one drags, so a single touch id is enough to
    // track.
    if (!_touchEnabled || _dragging || !isShownOnScreen()) return false;
    Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!Rect(Vec2(), _viewSize).containsPoint(point)) return false;
    _touchId = touch->getId();
    _dragging = true;
    _touchMoved = false;
    _velocity = Vec2();
    _dragSinceLastFrame = Vec2();
    // Taking over the motion halts a fling or timed move under the finger; the cleared speed keeps
    // the old fling out of the new one.
    startMotion(Motion::kDragging);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!_dragging || touch->getId() != _touchId) return;
    // Both points are converted before subtracting, so the movement is in the view's own units
    // even when the view is scaled or rotated.
    Vec2 fingerDelta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    Vec2 delta = dragDelta(alongDirection(fingerDelta));
    // A finger moving only across the allowed direction gives zero here and leaves the touch
    // counted as not moved.
    if (delta == Vec2()) return;
    Vec2 before = getContentOffset();
    moveContainerTo(before + delta);
    // Records the change in the actual offset, including anything the delegate altered during the
    // callback.
    _dragSinceLastFrame += getContentOffset() - before;
    _touchMoved = true;
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (_dragging && touch->getId() == _touchId) releaseDrag(true);
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (_dragging && touch->getId() == _touchId) releaseDrag(false);
}

void ScrollView::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    if (!enabled && _dragging) releaseDrag(false);
}

void ScrollView::onExit() {
    if (_dragging) releaseDrag(false);
    Layer::onExit();
}

// The finger's movement as the content takes it: halved beyond an edge, stopped there without bounce.
Vec2 ScrollView::dragDelta(const Vec2& fingerDelta) const {
    Vec2 offset = getContentOffset();
    // With a high limit of 0 and an offset of -5, a finger movement of 20 yields just 5.
    if (!_bounceable) return clampToLimits(offset + fingerDelta) - offset;
    Vec2 low = minContainerOffset();
    Vec2 high = maxContainerOffset();
    // Where the finger would have put the content without resistance, moved, then resisted again; so a
    // finger that comes back to where it went down brings the content back too.
    Vec2 free(unresisted(offset.x, low.x, high.x), unresisted(offset.y, low.y, high.y));
    free += fingerDelta;
    // With a high limit of 0 and content shown at 20, the free position is 40; a finger going back
    // 10 makes it 30, shown at 15, so the result is -5.
    return Vec2(resisted(free.x, low.x, high.x), resisted(free.y, low.y, high.y)) - offset;
}

bool ScrollView::isShownOnScreen() const {
    // A hidden ancestor hides this view too, so the whole parent chain is checked.
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void ScrollView::releaseDrag(bool fling) {
    _dragging = false;
    // Content already beyond an edge is not flung but goes straight to settling.
    if (fling && _touchMoved && isWithinLimits(getContentOffset())) {
        // Moves since the last frame belong to the frame now running.
        if (_dragSinceLastFrame != Vec2()) _velocity = _dragSinceLastFrame / _lastFrameSeconds;
        // With no move since the last frame, the speed is the one step measured, which is zero if
        // the finger rested for that whole frame.
        if (_velocity.length() >= kStopSpeed) {
            startMotion(Motion::kDecelerating);
            return;
        }
    }
    settle();
}

// Brings content left beyond an edge back inside; otherwise everything stops.
void ScrollView::settle() {
    Vec2 inside = clampToLimits(getContentOffset());
    if (inside == getContentOffset()) {
        stopMotion();
    } else {
        setContentOffsetInDuration(inside, kBounceSeconds);
    }
}

// --- frame-driven motion ---

void ScrollView::startMotion(Motion motion) {
    _motion = motion;
    // Gives releaseDrag a frame time to divide by when a touch ends before the first step.
    if (_lastFrameSeconds <= 0) _lastFrameSeconds = Director::getInstance()->getAnimationInterval();
    // The timer is shared, so changing from one motion to another only changes _motion.
    if (!isScheduled(kMotionTimer)) schedule([this](float dt) { step(dt); }, 0, kMotionTimer);
}

void ScrollView::stopMotion() {
    _motion = Motion::kNone;
    unschedule(kMotionTimer);
}

void ScrollView::step(float dt) {
    // Keeps zero out of _lastFrameSeconds and out of the speed division below.
    if (dt <= 0) return;
    _lastFrameSeconds = dt;
    switch (_motion) {
        case Motion::kDragging:
            // Moves totalling 12 pixels in a frame of 0.016 seconds give 750 pixels per second.
            _velocity = _dragSinceLastFrame / dt;
            _dragSinceLastFrame = Vec2();
            break;
        case Motion::kDecelerating:
            stepDeceleration(dt);
            break;
        case Motion::kAnimating:
            stepAnimation(dt);
            break;
        case Motion::kNone:
            stopMotion();
            break;
    }
}

void ScrollView::stepDeceleration(float dt) {
    Vec2 wanted = getContentOffset() + _velocity * dt;
    Vec2 inside = clampToLimits(wanted);
    // Using exp of the frame time makes the slowing independent of frame rate: over 0.1 seconds
    // about 74% of the speed remains inside the limits and about 5% beyond them.
    float keep = std::exp(-kDecelerationRate * dt);
    float keepBeyond = std::exp(-kBeyondEdgeDecelerationRate * dt);
    if (_bounceable) {
        // Each axis is judged separately, so passing the top edge does not brake sideways
        // movement.
        _velocity.x *= wanted.x == inside.x ? keep : keepBeyond;
        _velocity.y *= wanted.y == inside.y ? keep : keepBeyond;
        moveContainerTo(wanted);
    } else {
        // Without bounce an axis that hits its limit stops dead while the other carries on.
        _velocity.x = wanted.x == inside.x ? _velocity.x * keep : 0;
        _velocity.y = wanted.y == inside.y ? _velocity.y * keep : 0;
        moveContainerTo(inside);
    }
    // Settling rather than just stopping brings back a fling that ended beyond an edge.
    if (_velocity.length() < kStopSpeed) settle();
}

void ScrollView::stepAnimation(float dt) {
    _animationElapsed += dt;
    // Capped at 1 so that a long last frame cannot carry the content past the target.
    float t = std::min(1.0f, _animationElapsed / _animationSeconds);
    moveContainerTo(_animationStart.lerp(_animationTarget, easeOut(t)));
    if (t >= 1) stopMotion();
}

// --- children and drawing ---

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    // The container cannot become its own child; setContainer is the way to attach one.
    if (child == _container.get()) return;
    _container->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child == _container.get()) return;
    _container->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Removing the container through here is refused, since the view relies on having one.
    if (child == nullptr || child == _container.get()) return;
    // Nodes attached to the view itself rather than to its container go through the base class.
    if (child->getParent() == _container.get()) {
        _container->removeChild(child, cleanup);
    } else {
        Node::removeChild(child, cleanup);
    }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { _container->removeAllChildrenWithCleanup(cleanup); }

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    if (!_clipping) {
        Layer::visit(renderer, parentTransform);
        return;
    }
    // The view rectangle is in this node's space, so clipping needs the node's own transform as
    // well as the parent's.
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    renderer.pushClip(transform.apply(Rect(Vec2(), _viewSize)));
    Layer::visit(renderer, parentTransform);
    // Balances the push above, so the clip does not carry over to nodes drawn later.
    renderer.popClip();
}

}  // namespace eng

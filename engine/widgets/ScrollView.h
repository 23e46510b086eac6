#pragma once
// A window of view size onto a larger container that the finger drags, flings and bounces back.
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace eng {

class Event;
class EventListenerTouchOneByOne;
class ScrollViewDelegate;
class Touch;

class ScrollView : public Layer {
public:
    enum class Direction { kHorizontal, kVertical, kBoth };

    // Seconds an animated setContentOffset takes.
    static constexpr float kAnimatedScrollSeconds = 0.15f;
    // Seconds the content takes to come back inside after it was left beyond an edge.
    static constexpr float kBounceSeconds = 0.25f;
    // A fling slows as exp(-rate x seconds); beyond an edge it stops much sooner.
    static constexpr float kDecelerationRate = 3;
    static constexpr float kBeyondEdgeDecelerationRate = 30;
    // A fling ends when it is slower than this, in pixels per second.
    static constexpr float kStopSpeed = 30;

    // A view of the size over a new container as large as the view, or over `container` (which it adopts);
    // null when that container already has a parent.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // The visible rectangle, from this node's origin.
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return _viewSize; }
    // The moving node that holds the content; its position is the content offset.
    Node* getContainer() const { return _container.get(); }
    // Replaces the container (its children go with the old one); null or a node with a parent is refused.
    void setContainer(Node* container);
    // The size of the content (the container's), which is also this node's content size.
    void setContentSize(const Size& size) override;

    // Where the container's origin sits in the view. Unless bounceable, kept within the limits below.
    void setContentOffset(const Vec2& offset, bool animated = false);
    // Moves there over the time, reporting each frame.
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    // The limits: at the minimum the content's top-right shows, at the maximum its bottom-left. Content
    // smaller than the view rests with its top-left corner at the view's top-left.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    // The container's scale; content limits follow it.
    void setZoomScale(float scale);
    float getZoomScale() const;

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    // When on (the default), the content may be dragged and flung beyond its limits and comes back.
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }
    // When on (the default), only what lies within the view rectangle is drawn.
    void setClippingToBounds(bool clipping) { _clipping = clipping; }
    bool isClippingToBounds() const { return _clipping; }
    // Not retained.
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }

    // When off, touches are refused and a drag in progress ends where it is.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    // Whether a finger holds the view now.
    bool isDragging() const { return _dragging; }
    // Whether the current (or last) touch moved the content.
    bool isTouchMoved() const { return _touchMoved; }
    // The view's own listener (scene-graph priority, not swallowing), for a subclass that replaces it.
    EventListenerTouchOneByOne* getTouchListener() const { return _touchListener.get(); }

    // The touch handlers; subclasses override them and call these.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Children given to the view go into its container.
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    using Node::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // Leaving the scene ends a drag: the listener pauses and the finger's end will not come.
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    ScrollView() = default;

private:
    enum class Motion { kNone, kDragging, kDecelerating, kAnimating };

    void moveContainerTo(const Vec2& offset);
    Vec2 clampToLimits(const Vec2& offset) const;
    bool isWithinLimits(const Vec2& offset) const;
    Vec2 alongDirection(const Vec2& delta) const;
    Vec2 dragDelta(const Vec2& fingerDelta) const;
    bool isShownOnScreen() const;
    void releaseDrag(bool fling);
    void settle();
    void startMotion(Motion motion);
    void stopMotion();
    void step(float dt);
    void stepDeceleration(float dt);
    void stepAnimation(float dt);

    Size _viewSize;
    RefPtr<Node> _container;
    RefPtr<EventListenerTouchOneByOne> _touchListener;
    ScrollViewDelegate* _delegate = nullptr;
    Direction _direction = Direction::kBoth;
    bool _bounceable = true;
    bool _clipping = true;
    bool _touchEnabled = true;
    bool _dragging = false;
    bool _touchMoved = false;
    int _touchId = 0;  // the finger being followed while dragging

    Motion _motion = Motion::kNone;
    Vec2 _velocity;            // pixels per second, while flinging and as measured while dragging
    Vec2 _dragSinceLastFrame;  // offset change of the moves since the last frame
    float _lastFrameSeconds = 0;
    Vec2 _animationStart;
    Vec2 _animationTarget;
    float _animationSeconds = 0;
    float _animationElapsed = 0;
};

}  // namespace eng

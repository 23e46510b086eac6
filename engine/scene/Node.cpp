/*
 * Implements the scene tree: ownership of children, transforms, inherited opacity and colour,
 * lifecycle and drawing. Adding a child to a running node makes its subtree enter at once, and
 * removing it runs the exit calls before the reference is dropped. Entering resumes the node's
 * timers, actions and listeners, and exiting pauses them. Children are sorted lazily, when
 * getChildren is next called. Transforms are computed afresh on each request, so the geometry
 * setters only store values.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/input/EventDispatcher.h"
#include "engine/time/ActionManager.h"
#include "engine/time/Director.h"
#include "engine/time/Scheduler.h"

namespace eng {

namespace {

// Shared by every node so that arrival order is total across the whole tree.
uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

}  // namespace

// The three services are fetched once and used up to the destructor, so they must outlive the
// node.
Node::Node()
    : _scheduler(Director::getInstance()->getScheduler()),
      _actionManager(Director::getInstance()->getActionManager()),
      _eventDispatcher(Director::getInstance()->getEventDispatcher()) {}

Node* Node::create() { return initAndAutorelease(new Node()); }

bool Node::init() { return true; }

Node::~Node() {
    // Listeners, actions and timers are registered under this pointer, and the update timer's
    // callback captures it, so they must go before the memory does.
    _eventDispatcher->removeEventListenersForTarget(this);
    _actionManager->removeAllActionsFromTarget(this);
    _scheduler->unscheduleAllForTarget(this);
    for (Node* child : _children) {
        // A child held by someone else survives this node, and must not keep a pointer to a dead
        // parent.
        child->_parent = nullptr;
        child->release();
    }
    if (_userObject) _userObject->release();
}

// --- children ---

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that already has a parent is ignored rather than moved; remove it from the old
    // parent first. Only the tag is set here, and the name stays as it was.
    if (child == nullptr || child->_parent != nullptr) return;
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child == nullptr || child->_parent != nullptr) return;
    child->_name = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    // This reference is the tree's ownership of the child; detachChild or the destructor gives it
    // back.
    child->retain();
    child->_parent = this;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    _children.push_back(child);
    _childrenNeedSorting = true;
    // Brings the child's subtree in line with its new parent before it can be drawn. Without
    // cascading, the neutral values 255 and white are passed instead.
    child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColor ? _displayedColor : Color3B::kWhite);
    // If this node is not running yet, the child enters later, through this node's own onEnter.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    // The child leaves the list before its exit calls run, so a callback that looks at the
    // children no longer finds it. The pointer stays valid because the list's reference is
    // released only in detachChild.
    _children.erase(it);
    detachChild(child, cleanup);
}

// The order matters: the exit calls and the cleanup still see the parent, and the release comes
// last because it may destroy the child.
void Node::detachChild(Node* child, bool cleanup) {
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child keeps its timers and actions, paused by onExit, and they go on if
    // it enters a running scene again.
    if (cleanup) child->cleanup();
    child->_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> leaving;
    // With the list emptied first, a callback that tries to remove a sibling finds nothing, so no
    // child is detached or released twice.
    leaving.swap(_children);
    for (Node* child : leaving) detachChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // This may drop the last reference, so the caller must not touch the node afterwards unless it
    // holds its own.
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child == nullptr || child->_parent != this) return;
    child->_localZOrder = localZOrder;
    // A fresh arrival number puts the child after its siblings of equal z order, even when the z
    // order itself does not change.
    child->_orderOfArrival = nextOrderOfArrival();
    _childrenNeedSorting = true;
}

void Node::setLocalZOrder(int localZOrder) {
    if (_parent) {
        // The parent must learn of the change to mark its list for sorting; writing the field
        // alone would leave the old draw order.
        _parent->reorderChild(this, localZOrder);
    } else {
        _localZOrder = localZOrder;
    }
}

Node* Node::getChildByTag(int tag) const {
    // Searches in draw order, so of several children with the same tag the one drawn first is
    // returned.
    for (Node* child : getChildren()) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : getChildren()) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return _children;
}

void Node::sortChildrenIfNeeded() const {
    if (!_childrenNeedSorting) return;
    // std::sort does not keep equal elements in order, so the unique arrival number settles ties.
    // Children given as (z, arrival) (1, 5), (0, 7), (1, 6) end up as (0, 7), (1, 5), (1, 6).
    std::sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _childrenNeedSorting = false;
}

// --- geometry ---

void Node::setPosition(const Vec2& position) { _position = position; }
void Node::setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }
void Node::setContentSize(const Size& size) { _contentSize = size; }
void Node::setScale(float scale) { setScale(scale, scale); }
void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}
void Node::setScaleX(float scaleX) { _scaleX = scaleX; }
void Node::setScaleY(float scaleY) { _scaleY = scaleY; }
void Node::setRotation(float degrees) { _rotation = degrees; }
void Node::setSkewX(float degrees) { _skewX = degrees; }
void Node::setSkewY(float degrees) { _skewY = degrees; }
void Node::setIgnoreAnchorPointForPosition(bool ignore) { _ignoreAnchorPointForPosition = ignore; }

Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

AffineTransform Node::getNodeToParentTransform() const {
    Vec2 anchor = getAnchorPointInPoints();
    // When the anchor is ignored for positioning, the position names the unscaled, unrotated
    // bottom-left corner, and the pivot moves to the anchor point inside the box.
    Vec2 pivot = _ignoreAnchorPointForPosition ? _position + anchor : _position;
    // The rightmost factor applies first: the anchor moves to the origin, then come scale, skew
    // and rotation, then the move to the pivot. With size 100 by 50, anchor (0.5, 0.5), position
    // (200, 100) and scale 2, the corner (0, 0) goes to (-50, -25), (-100, -50) and finally (100,
    // 50).
    return AffineTransform::translation(pivot.x, pivot.y) * AffineTransform::rotationClockwise(_rotation) *
           AffineTransform::skewing(_skewX, _skewY) * AffineTransform::scaling(_scaleX, _scaleY) *
           AffineTransform::translation(-anchor.x, -anchor.y);
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        // Each ancestor is multiplied on the left, so the point passes through the nearest parent
        // first and the root last.
        transform = ancestor->getNodeToParentTransform() * transform;
    }
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// The AR forms measure from the anchor point instead of the bottom-left corner: in a 100 by 50
// node anchored at its centre, the corner is (-50, -25).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, _contentSize.width, _contentSize.height));
}

Rect Node::getBoundingBoxWithChildren() const {
    Rect box(0, 0, _contentSize.width, _contentSize.height);
    for (const Node* child : getChildren()) {
        // The child's box comes back in this node's space, so it can be joined with the content
        // box before both are transformed. A hidden child leaves out its whole subtree.
        if (child->_visible) box = box.unionWithRect(child->getBoundingBoxWithChildren());
    }
    return getNodeToParentTransform().apply(box);
}

// --- look ---

void Node::setOpacity(uint8_t opacity) {
    // The node's own value is kept apart from the displayed one, so a parent's fade can be undone
    // without losing it.
    _realOpacity = opacity;
    updateDisplayedOpacity(parentDisplayedOpacity());
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    updateDisplayedColor(parentDisplayedColor());
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadeOpacity = enabled;
    updateDisplayedOpacity(parentDisplayedOpacity());
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadeColor = enabled;
    updateDisplayedColor(parentDisplayedColor());
}

uint8_t Node::parentDisplayedOpacity() const {
    return (_parent && _parent->_cascadeOpacity) ? _parent->_displayedOpacity : 255;
}

Color3B Node::parentDisplayedColor() const {
    return (_parent && _parent->_cascadeColor) ? _parent->_displayedColor : Color3B::kWhite;
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Opacities multiply as fractions of 255 and round down: 200 under a parent showing 128 gives
    // 200 * 128 / 255 = 100. The product is computed as int, so it cannot overflow.
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    for (Node* child : _children) {
        child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    }
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = Color3B(static_cast<uint8_t>(_realColor.r * parentColor.r / 255),
                              static_cast<uint8_t>(_realColor.g * parentColor.g / 255),
                              static_cast<uint8_t>(_realColor.b * parentColor.b / 255));
    // The child list is walked unsorted, as the order makes no difference to the result.
    for (Node* child : _children) {
        child->updateDisplayedColor(_cascadeColor ? _displayedColor : Color3B::kWhite);
    }
}

void Node::setUserObject(Ref* object) {
    // Retaining first keeps the object alive when the same one is set again and this node holds
    // its only reference.
    if (object) object->retain();
    if (_userObject) _userObject->release();
    _userObject = object;
}

// --- life in a running scene ---

// Lifecycle calls may add or remove children, so they walk a retained copy of the list.
void Node::forEachChildSafely(void (Node::*call)()) {
    std::vector<Node*> snapshot = getChildren();
    // The extra references keep a child valid until the walk ends, even if a sibling's callback
    // removes it. A removed child still gets its call.
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot) (child->*call)();
    for (Node* child : snapshot) child->release();
}

void Node::onEnter() {
    // Set before the children are walked: a child added during the walk is not in the copy, but
    // insertChild sees a running node and makes it enter itself.
    _running = true;
    forEachChildSafely(&Node::onEnter);
    resume();
}

void Node::onEnterTransitionDidFinish() { forEachChildSafely(&Node::onEnterTransitionDidFinish); }

void Node::onExitTransitionDidStart() { forEachChildSafely(&Node::onExitTransitionDidStart); }

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added during that walk does not enter a node
    // that is leaving.
    _running = false;
    forEachChildSafely(&Node::onExit);
}

void Node::cleanup() {
    // Listeners are left alone here; the destructor removes them.
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChildSafely(&Node::cleanup);
}

void Node::pause() {
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
    _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume() {
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
    _eventDispatcher->resumeEventListenersForTarget(this);
}

// --- actions ---

Action* Node::runAction(Action* action) {
    // An action given to a node that is not running starts paused, and the resume in onEnter sets
    // it going. The timers below follow the same rule.
    _actionManager->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { _actionManager->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { _actionManager->removeAction(action); }
void Node::stopActionByTag(int tag) { _actionManager->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { _actionManager->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return _actionManager->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return _actionManager->getNumberOfRunningActionsInTarget(this); }

// --- timers ---

void Node::scheduleUpdate() {
    _scheduler->scheduleUpdate(this, 0, !_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { _scheduler->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // The key and this node together name the timer, and unschedule needs the same key to find it.
    _scheduler->schedule(std::move(callback), this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { _scheduler->unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return _scheduler->isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { _scheduler->unscheduleAllForTarget(this); }

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!_visible) return;
    // The parent's transform arrives ready-made, so drawing need not climb the ancestors as
    // getNodeToWorldTransform does.
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    // This refers to the live list, so drawing code must not add, remove or reorder children of
    // this node during the walk.
    const std::vector<Node*>& children = getChildren();
    size_t i = 0;
    // Sorting puts negative z orders first, so these children are drawn behind the node itself; z
    // order 0 and above follow its own drawing and appear in front.
    for (; i < children.size() && children[i]->_localZOrder < 0; ++i) {
        children[i]->visit(renderer, transform);
    }
    draw(renderer, transform);
    for (; i < children.size(); ++i) {
        children[i]->visit(renderer, transform);
    }
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace eng

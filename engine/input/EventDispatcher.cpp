#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

using ListenerList = std::vector<RefPtr<EventListener>>;

// Numbers every node of the tree in the order visit draws it: negative-z children, the node, the rest.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, size_t>& drawIndex) {
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], drawIndex);
    }
    drawIndex.emplace(node, drawIndex.size());
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], drawIndex);
    }
}

const Node* rootOf(const Node* node) {
    while (node->getParent() != nullptr) node = node->getParent();
    return node;
}

// Scene-graph listeners, front-most drawn node first. Separate trees stack in order of first registration.
void sortFrontMostFirst(std::vector<EventListener*>& listeners) {
    std::unordered_map<const Node*, size_t> drawIndex;
    for (EventListener* listener : listeners) {
        const Node* root = rootOf(listener->getAssociatedNode());
        if (drawIndex.count(root) == 0) numberInDrawOrder(root, drawIndex);
    }
    std::stable_sort(listeners.begin(), listeners.end(), [&](EventListener* a, EventListener* b) {
        return drawIndex.at(a->getAssociatedNode()) > drawIndex.at(b->getAssociatedNode());
    });
}

void sortByPriority(std::vector<EventListener*>& listeners) {
    std::stable_sort(listeners.begin(), listeners.end(), [](EventListener* a, EventListener* b) {
        return a->getFixedPriority() < b->getFixedPriority();
    });
}

bool isTargetOrBelow(const Node* node, const Node* target, bool recursive) {
    if (!recursive) return node == target;
    for (; node != nullptr; node = node->getParent()) {
        if (node == target) return true;
    }
    return false;
}

bool canHear(const EventListener* listener) {
    return listener->isRegistered() && listener->isEnabled() && !listener->isPaused();
}

void deliver(EventListenerTouchOneByOne* listener, EventTouch::EventCode code, Touch* touch) {
    EventTouch event(code, touch);
    const auto& callback =
        code == EventTouch::EventCode::kEnded ? listener->onTouchEnded : listener->onTouchCancelled;
    if (callback) callback(touch, &event);
}

// A finger that is down and the listeners that claimed it, in the order they claimed.
struct ActiveTouch {
    RefPtr<Touch> touch;
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
};

}  // namespace

struct EventDispatcher::Impl {
    bool enabled = true;
    ListenerList listeners;              // in order of registration
    std::map<int, ActiveTouch> touches;  // by finger id

    void registerListener(EventListener* listener, Node* node, int priority);
    // Unregisters the listener, then cancels to it the fingers it held.
    void unregister(EventListener* listener);
    // Takes the listener off every finger it holds and tells it each of them is cancelled.
    void cancelClaims(EventListener* listener);
    // Whether this touch is still down (its finger may have ended, and its id gone down again).
    bool isDown(const Touch* touch) const;
    // Every listener of the type that can hear now, in delivery order. Callbacks may change the
    // registrations; the list keeps its members alive meanwhile.
    ListenerList ranked(EventListener::Type type) const;
    template <typename Function>
    void forEachListenerOf(Node* target, bool recursive, Function function);

    void beginTouch(const TouchPoint& point);
    // Offers a new finger to the listeners in delivery order until one claims and swallows it.
    void offerTouch(const RefPtr<Touch>& touch);
    void moveTouch(const TouchPoint& point);
    // Ends the finger where it was last seen (ended or cancelled).
    void finishTouch(int id, EventTouch::EventCode code);
    // Ends the finger at the point it was lifted at.
    void liftTouch(const TouchPoint& point, EventTouch::EventCode code);
};

void EventDispatcher::Impl::registerListener(EventListener* listener, Node* node, int priority) {
    if (listener == nullptr || listener->_registered) return;
    listener->_registered = true;
    listener->_node = node;
    listener->_fixedPriority = priority;
    listener->_paused = node != nullptr && !node->isRunning();
    listeners.emplace_back(listener);
}

void EventDispatcher::Impl::unregister(EventListener* listener) {
    if (!listener->_registered) return;
    RefPtr<EventListener> keepAlive(listener);  // the list may hold its last reference
    listener->_registered = false;
    listener->_node = nullptr;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [&](const auto& entry) { return entry.get() == listener; }),
                    listeners.end());
    cancelClaims(listener);
}

void EventDispatcher::Impl::cancelClaims(EventListener* listener) {
    RefPtr<EventListener> keepAlive(listener);
    std::vector<RefPtr<Touch>> held;
    for (auto& entry : touches) {
        auto& claimers = entry.second.claimers;
        auto claim = std::find_if(claimers.begin(), claimers.end(),
                                  [&](const auto& claimer) { return claimer.get() == listener; });
        if (claim == claimers.end()) continue;
        claimers.erase(claim);
        held.push_back(entry.second.touch);
    }
    if (held.empty()) return;
    // Only touch listeners claim, so a listener with claims is one.
    auto* claimer = static_cast<EventListenerTouchOneByOne*>(listener);
    for (const RefPtr<Touch>& touch : held) deliver(claimer, EventTouch::EventCode::kCancelled, touch.get());
}

bool EventDispatcher::Impl::isDown(const Touch* touch) const {
    auto it = touches.find(touch->getId());
    return it != touches.end() && it->second.touch.get() == touch;
}

ListenerList EventDispatcher::Impl::ranked(EventListener::Type type) const {
    std::vector<EventListener*> before, sceneGraph, after;
    for (const auto& listener : listeners) {
        if (listener->getType() != type || !canHear(listener.get())) continue;
        if (listener->getAssociatedNode() != nullptr) {
            sceneGraph.push_back(listener.get());
        } else if (listener->getFixedPriority() < 0) {
            before.push_back(listener.get());
        } else {
            after.push_back(listener.get());
        }
    }
    sortByPriority(before);
    sortFrontMostFirst(sceneGraph);
    sortByPriority(after);
    ListenerList order(before.begin(), before.end());
    order.insert(order.end(), sceneGraph.begin(), sceneGraph.end());
    order.insert(order.end(), after.begin(), after.end());
    return order;
}

template <typename Function>
void EventDispatcher::Impl::forEachListenerOf(Node* target, bool recursive, Function function) {
    if (target == nullptr) return;
    ListenerList matching;
    for (const auto& listener : listeners) {
        if (isTargetOrBelow(listener->getAssociatedNode(), target, recursive)) matching.push_back(listener);
    }
    for (const auto& listener : matching) function(listener.get());
}

void EventDispatcher::Impl::beginTouch(const TouchPoint& point) {
    // A finger that goes down again without having come up lost its end on the way.
    if (touches.count(point.id) != 0) finishTouch(point.id, EventTouch::EventCode::kCancelled);
    RefPtr<Touch> touch = Touch::create(point.id, point.location);
    touches[point.id].touch = touch;
    if (enabled) offerTouch(touch);
}

void EventDispatcher::Impl::offerTouch(const RefPtr<Touch>& touch) {
    EventTouch event(EventTouch::EventCode::kBegan, touch.get());
    for (const auto& entry : ranked(EventListener::Type::kTouchOneByOne)) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
        if (!canHear(listener) || !listener->onTouchBegan) continue;
        if (!listener->onTouchBegan(touch.get(), &event)) continue;
        // The callback may have ended the touch (through a nested dispatch), paused its node or removed its
        // own listener. A removed listener is not called again: its node may be gone.
        if (listener->isRegistered()) {
            if (isDown(touch.get()) && !listener->isPaused()) {
                touches[touch->getId()].claimers.emplace_back(listener);
            } else {
                deliver(listener, EventTouch::EventCode::kCancelled, touch.get());
            }
        }
        if (!isDown(touch.get()) || listener->isSwallowTouches()) break;
    }
}

void EventDispatcher::Impl::moveTouch(const TouchPoint& point) {
    auto it = touches.find(point.id);
    if (it == touches.end()) return;
    RefPtr<Touch> touch = it->second.touch;
    touch->moveTo(point.location);
    if (!enabled) return;
    EventTouch event(EventTouch::EventCode::kMoved, touch.get());
    auto claimers = it->second.claimers;
    for (const auto& listener : claimers) {
        if (canHear(listener.get()) && listener->onTouchMoved) listener->onTouchMoved(touch.get(), &event);
    }
}

void EventDispatcher::Impl::finishTouch(int id, EventTouch::EventCode code) {
    auto it = touches.find(id);
    if (it == touches.end()) return;
    ActiveTouch finished = std::move(it->second);
    touches.erase(it);
    for (const auto& listener : finished.claimers) {
        // A claimer removed by an earlier callback is skipped: its node may be gone.
        if (!listener->isRegistered()) continue;
        // One that cannot hear the end now (input off, listener disabled) never will, so it is cancelled.
        bool hears = enabled && canHear(listener.get());
        deliver(listener.get(), hears ? code : EventTouch::EventCode::kCancelled, finished.touch.get());
    }
}

void EventDispatcher::Impl::liftTouch(const TouchPoint& point, EventTouch::EventCode code) {
    auto it = touches.find(point.id);
    if (it == touches.end()) return;
    it->second.touch->moveTo(point.location);
    finishTouch(point.id, code);
}

EventDispatcher::EventDispatcher() : _impl(std::make_unique<Impl>()) {}

EventDispatcher::~EventDispatcher() {
    for (const auto& listener : _impl->listeners) {
        listener->_registered = false;
        listener->_node = nullptr;
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (node == nullptr) return;
    _impl->registerListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (priority == 0) return;
    _impl->registerListener(listener, nullptr, priority);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener != nullptr) _impl->unregister(listener);
}

void EventDispatcher::setPriority(EventListener* listener, int priority) {
    if (listener == nullptr || !listener->_registered || listener->_node != nullptr || priority == 0) return;
    listener->_fixedPriority = priority;
}

void EventDispatcher::setEnabled(bool enabled) { _impl->enabled = enabled; }
bool EventDispatcher::isEnabled() const { return _impl->enabled; }

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    // A paused listener may never hear its fingers' ends, so they are cancelled to it now.
    _impl->forEachListenerOf(target, recursive, [this](EventListener* listener) {
        listener->_paused = true;
        _impl->cancelClaims(listener);
    });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    // A node outside the running scene keeps its listeners paused until it enters.
    _impl->forEachListenerOf(target, recursive, [](EventListener* listener) {
        listener->_paused = !listener->_node->isRunning();
    });
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    _impl->forEachListenerOf(target, recursive,
                             [this](EventListener* listener) { _impl->unregister(listener); });
}

void EventDispatcher::dispatchTouches(EventTouch::EventCode code, const std::vector<TouchPoint>& points) {
    for (const TouchPoint& point : points) {
        switch (code) {
            case EventTouch::EventCode::kBegan:
                _impl->beginTouch(point);
                break;
            case EventTouch::EventCode::kMoved:
                _impl->moveTouch(point);
                break;
            case EventTouch::EventCode::kEnded:
            case EventTouch::EventCode::kCancelled:
                _impl->liftTouch(point, code);
                break;
        }
    }
}

void EventDispatcher::cancelAllTouches() {
    std::vector<int> ids;
    for (const auto& entry : _impl->touches) ids.push_back(entry.first);
    for (int id : ids) _impl->finishTouch(id, EventTouch::EventCode::kCancelled);
}

void EventDispatcher::dispatchKey(KeyCode keyCode, bool pressed) {
    if (!_impl->enabled) return;
    EventKeyboard event(keyCode, pressed);
    for (const auto& entry : _impl->ranked(EventListener::Type::kKeyboard)) {
        auto* listener = static_cast<EventListenerKeyboard*>(entry.get());
        const auto& callback = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (canHear(listener) && callback) callback(keyCode, &event);
    }
}

}  // namespace eng

/*
 * Keeps a list of actions per node and steps them in a stable order. Adding the first action
 * retains the node and creates its element; the sweep that finds the element empty destroys it and
 * hands that reference to the autorelease pool. Because a step may call back into the manager,
 * update() raises a flag under which removals only blank their slots, and it sweeps once after the
 * last step. Outside update() a removal sweeps at once.
 */
#include "engine/time/ActionManager.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/time/FrameTime.h"
#include "engine/time/actions/Action.h"

namespace eng {

namespace {

struct Element {
    Node* target;  // retained while the element exists
    bool paused;
    // A removed action leaves an empty slot until the next sweep, so that indices stay valid
    // while the frame's steps run.
    std::vector<RefPtr<Action>> actions;
};

}  // namespace

struct ActionManager::Impl {
    // Elements live on the heap, so the pointers in `order` and the reference update() holds
    // survive a rehash caused by an action added during a step.
    std::unordered_map<const Node*, std::unique_ptr<Element>> byTarget;
    std::vector<Element*> order;  // targets in order of their first action
    // True while update() walks the lists by index; a sweep then would shift or free what it is
    // walking.
    bool updating = false;

    Element* find(const Node* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second.get();
    }

    // The slot is emptied before stop() runs, so a call back into the manager from there no longer
    // finds the action; the local reference keeps it alive until stop() returns.
    void remove(Element& element, size_t index) {
        RefPtr<Action> action = element.actions[index];
        element.actions[index].reset();
        action->stop();
    }

    // A null or unknown target has no element, so nothing happens. With `firstOnly` the match
    // added earliest goes.
    template <typename Predicate>
    void removeMatching(Node* target, Predicate matches, bool firstOnly) {
        Element* element = find(target);
        if (element == nullptr) return;
        for (size_t i = 0; i < element->actions.size(); ++i) {
            if (!element->actions[i] || !matches(*element->actions[i])) continue;
            remove(*element, i);
            if (firstOnly) break;
        }
        if (!updating) sweep();
    }

    // Drops empty slots and targets without actions. Targets go to the autorelease pool rather than
    // being released here, so that a node never dies inside a call it made itself.
    void sweep() {
        std::vector<Node*> released;
        for (Element* element : order) {
            auto& actions = element->actions;
            actions.erase(std::remove_if(actions.begin(), actions.end(), [](const RefPtr<Action>& a) { return !a; }),
                          actions.end());
            if (actions.empty()) released.push_back(element->target);
        }
        if (released.empty()) return;
        // `order` is filtered before the map erases, since the test reads elements that the erase
        // destroys.
        order.erase(std::remove_if(order.begin(), order.end(), [](Element* e) { return e->actions.empty(); }),
                    order.end());
        for (Node* target : released) {
            byTarget.erase(target);
            target->autorelease();
        }
    }
};

ActionManager::ActionManager() : _impl(std::make_unique<Impl>()) {}
ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    // An action that already has a target is refused, so it never sits in two lists.
    if (action == nullptr || target == nullptr || action->getTarget() != nullptr) return;
    Element* element = _impl->find(target);
    if (element == nullptr) {
        target->retain();
        auto created = std::make_unique<Element>(Element{target, paused, {}});
        element = created.get();
        _impl->byTarget.emplace(target, std::move(created));
        _impl->order.push_back(element);
    }
    // The list takes its reference before the action starts, so the manager can already find it
    // during startWithTarget().
    element->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    _impl->removeMatching(target, [](const Action&) { return true; }, false);
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) return;
    // The action's own target leads to the one list that can hold it; without a target the lookup
    // finds nothing.
    _impl->removeMatching(action->getTarget(), [action](const Action& a) { return &a == action; }, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    _impl->removeMatching(target, [tag](const Action& a) { return a.getTag() == tag; }, true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    _impl->removeMatching(target, [tag](const Action& a) { return a.getTag() == tag; }, false);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = _impl->find(target);
    if (element == nullptr) return nullptr;
    for (const auto& action : element->actions) {
        if (action && action->getTag() == tag) return action.get();
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = _impl->find(target);
    if (element == nullptr) return 0;
    // Slots blanked during the current update are not counted.
    return static_cast<size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                             [](const RefPtr<Action>& a) { return static_cast<bool>(a); }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = _impl->find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = _impl->find(target)) element->paused = false;
}

double ActionManager::secondsUntilChange() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Element* element : _impl->order) {
        if (element->paused) continue;
        for (const RefPtr<Action>& action : element->actions) {
            if (action) soonest = std::min(soonest, action->secondsUntilChange());
        }
    }
    return soonest;
}

bool ActionManager::update(float dt) {
    bool stepped = false;
    _impl->updating = true;
    // Both counts are taken up front, so targets and actions appended by a step wait for the next
    // update.
    size_t targets = _impl->order.size();
    for (size_t t = 0; t < targets; ++t) {
        Element& element = *_impl->order[t];
        size_t count = element.actions.size();
        // The pause flag is read again before each action, so a step that pauses its own target
        // holds back the target's remaining actions at once.
        for (size_t i = 0; i < count && !element.paused; ++i) {
            RefPtr<Action> action = element.actions[i];  // alive even if it is removed while it steps
            if (!action) continue;
            // A step within a wait changes nothing on the node.
            stepped |= hasReached(dt, action->secondsUntilChange());
            action->step(dt);
            // If the step removed the action, its slot no longer matches and it is not stopped a
            // second time.
            if (element.actions[i].get() == action.get() && action->isDone()) _impl->remove(element, i);
        }
    }
    _impl->updating = false;
    _impl->sweep();
    return stepped;
}

}  // namespace eng

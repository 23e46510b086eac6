/*
 * Keeps a list of observers and calls those that match a posted name and object. A post first
 * copies the matching entries, then calls them one by one, so callbacks can change the list
 * meanwhile. Removal clears an entry's active flag before erasing it, which is how a post under
 * way learns that the observer is gone.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace eng {

struct NotificationCenter::Observer {
    Selector selector;
    std::string name;
    Ref* sender;
    bool active = true;  // cleared on removal, so a post in progress skips it
};

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* instance = new NotificationCenter();
    return instance;
}

NotificationCenter::NotificationCenter() = default;
NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::addObserver(Ref* target, SelectorFunction function, const std::string& name,
                                     Ref* sender) {
    Selector selector(target, function);
    if (!selector.isSet()) return;
    // The sender is not compared: observing the same name again with another sender is dropped,
    // and the first filter stays.
    bool observed = std::any_of(_observers.begin(), _observers.end(), [&](const auto& observer) {
        return observer->selector.target == target && observer->name == name;
    });
    if (observed) return;
    _observers.push_back(std::make_shared<Observer>(Observer{selector, name, sender}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    auto it = std::find_if(_observers.begin(), _observers.end(), [&](const auto& observer) {
        return observer->selector.target == target && observer->name == name;
    });
    if (it == _observers.end()) return;
    (*it)->active = false;
    _observers.erase(it);
}

int NotificationCenter::removeAllObservers(Ref* target) {
    // Partitioning, unlike remove_if, leaves the departing entries intact to be counted and
    // flagged, and keeps the others in order.
    auto leaving = std::stable_partition(_observers.begin(), _observers.end(), [&](const auto& observer) {
        return observer->selector.target != target;
    });
    int count = static_cast<int>(_observers.end() - leaving);
    for (auto it = leaving; it != _observers.end(); ++it) (*it)->active = false;
    _observers.erase(leaving, _observers.end());
    return count;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Shared ownership keeps an observer erased by a callback readable until the loop below is
    // done.
    std::vector<std::shared_ptr<Observer>> called;
    for (const auto& observer : _observers) {
        if (observer->name == name && (observer->sender == nullptr || observer->sender == object)) {
            called.push_back(observer);
        }
    }
    for (const auto& observer : called) {
        if (observer->active) observer->selector(object);
    }
}

}  // namespace eng

#pragma once
// Named notifications: posting a name calls every observer of it with the posted object.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Selector.h"

namespace eng {

class NotificationCenter {
public:
    // The one the app posts through.
    static NotificationCenter* getInstance();

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // Calls target->function(object) for each post of name; with a sender only posts of that object count.
    // A target observes a name once: observing it again does nothing. The target is not retained.
    void addObserver(Ref* target, SelectorFunction function, const std::string& name, Ref* sender = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    // Stops every observation of the target and returns how many there were.
    int removeAllObservers(Ref* target);
    // Observers may add and remove observers meanwhile; one added during a post hears the next one.
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer;
    std::vector<std::shared_ptr<Observer>> _observers;  // in order of observation
};

}  // namespace eng

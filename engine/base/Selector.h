#pragma once
// A callback as the app writes them: a target object and one of its member functions taking the sender.
#include "engine/base/Ref.h"

namespace eng {

using SelectorFunction = void (Ref::*)(Ref* sender);

// Turns `&Class::method` (Class derived from Ref) into a SelectorFunction.
template <typename T>
SelectorFunction selector(void (T::*method)(Ref*)) {
    return static_cast<SelectorFunction>(method);
}

struct Selector {
    Ref* target = nullptr;  // not retained: owners outlive the objects that call them back
    SelectorFunction function = nullptr;

    Selector() = default;
    Selector(Ref* targetObject, SelectorFunction memberFunction) : target(targetObject), function(memberFunction) {}

    // Set only when both the target and the function are present.
    bool isSet() const { return target != nullptr && function != nullptr; }
    // Calls the function on the target with the sender; does nothing when not set.
    void operator()(Ref* sender) const {
        if (isSet()) (target->*function)(sender);
    }
};

}  // namespace eng

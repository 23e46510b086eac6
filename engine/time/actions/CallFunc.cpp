/*
 * Holds a function and a selector side by side; each creator fills one and leaves the other empty,
 * and clones copy both.
 */
#include "engine/time/actions/CallFunc.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) {
    return autoreleased(new CallFunc(std::move(function), Selector()));
}

CallFunc* CallFunc::create(const Selector& selector) { return autoreleased(new CallFunc(nullptr, selector)); }

CallFunc* CallFunc::clone() const { return autoreleased(new CallFunc(_function, _selector)); }

void CallFunc::execute() {
    if (_function) _function();
    // Passes the bound node, so the action must have been started.
    _selector(_target);
}

}  // namespace eng

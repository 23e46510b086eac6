#pragma once
// Calls a function, or a selector with the running node as sender.
#include <functional>

#include "engine/base/Selector.h"
#include "engine/time/actions/ActionInstant.h"

namespace eng {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    // The selector gets the node the action runs on as its sender.
    static CallFunc* create(const Selector& selector);

    CallFunc* clone() const override;

private:
    CallFunc(std::function<void()> function, const Selector& selector)
        : _function(std::move(function)), _selector(selector) {}
    void execute() override;

    std::function<void()> _function;
    Selector _selector;
};

}  // namespace eng

#pragma once
// Runs an interval action along an easing curve instead of at an even pace.
#include <functional>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/time/actions/ActionInterval.h"

namespace eng {

class ActionEase : public ActionInterval {
public:
    using Curve = std::function<float(float t)>;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionEase* clone() const override;
    // The reversed action along the mirrored curve (1 - curve(1 - t)); null when the action has no reverse.
    ActionEase* reverse() const override;
    ActionInterval* getInnerAction() const { return _inner.get(); }

protected:
    ActionEase(ActionInterval* action, Curve curve)
        : ActionInterval(action->getDuration()), _inner(action), _curve(std::move(curve)) {}
    // What every easing's create() returns: null for a null action.
    template <typename T>
    static T* wrap(ActionInterval* action, Curve curve) {
        return action ? autoreleased(new T(action, std::move(curve))) : nullptr;
    }

private:
    RefPtr<ActionInterval> _inner;
    Curve _curve;
};

}  // namespace eng

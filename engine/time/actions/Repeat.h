#pragma once
// Runs an action a number of times in a row; each round starts from where the last one ended.
#include "engine/base/RefPtr.h"
#include "engine/time/actions/ActionInterval.h"

namespace eng {

class Repeat : public ActionInterval {
public:
    // Null when the action is null.
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return _inner.get(); }

private:
    Repeat(FiniteTimeAction* action, unsigned times)
        : ActionInterval(action->getDuration() * static_cast<float>(times)), _inner(action), _times(times) {}

    RefPtr<FiniteTimeAction> _inner;
    unsigned _times;
    unsigned _completed = 0;
};

}  // namespace eng

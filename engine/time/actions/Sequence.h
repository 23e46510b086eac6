#pragma once
// Runs actions one after the other; each starts from where the one before left the node.
#include <cstddef>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/time/actions/ActionInterval.h"

namespace eng {

class Sequence : public ActionInterval {
public:
    // Null when one of the actions is null.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    // Time left over when one action ends goes to the next, so no frame time is lost at the joins.
    void update(float t) override;
    // The wait of the action running now (a delay's rest; none while an action that moves runs).
    double secondsUntilChangeAt(double elapsed) const override;
    Sequence* clone() const override;
    // The reverses in the opposite order; null when one of them has none.
    Sequence* reverse() const override;

private:
    Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float duration);

    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<double> _starts;  // second at which each action begins
    size_t _started = 0;          // actions started so far
    size_t _finished = 0;         // actions finished so far
};

}  // namespace eng

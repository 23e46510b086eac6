#pragma once
// Runs actions together from the same moment; it lasts as long as the longest of them.
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/time/actions/ActionInterval.h"

namespace eng {

class Spawn : public ActionInterval {
public:
    // Null when one of the actions is null.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    // Null when one of the actions has no reverse.
    Spawn* reverse() const override;

private:
    Spawn(std::vector<RefPtr<FiniteTimeAction>> actions, float duration)
        : ActionInterval(duration), _actions(std::move(actions)) {}

    std::vector<RefPtr<FiniteTimeAction>> _actions;
};

}  // namespace eng

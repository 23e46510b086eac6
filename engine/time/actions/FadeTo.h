/*
 * Declares the opacity blend that the fades with fixed ends build on by passing their end value to
 * the protected constructor.
 */
#pragma once
// Changes a node's opacity to a value.
#include <cstdint>

#include "engine/time/actions/ActionInterval.h"

namespace eng {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    FadeTo(float duration, uint8_t end) : ActionInterval(duration), _end(end) {}

    // Read from the node at every start, so a restarted action continues from the current opacity.
    int _start = 0;
    int _end;
};

}  // namespace eng

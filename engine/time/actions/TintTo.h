#pragma once
// Changes a node's colour to a value; channels are computed in ints and held within 0..255.
#include <cstdint>

#include "engine/time/actions/ActionInterval.h"

namespace eng {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

protected:
    struct Channels {
        int r = 0;
        int g = 0;
        int b = 0;
    };

    TintTo(float duration, const Channels& end) : ActionInterval(duration), _end(end) {}

    Channels _start;
    Channels _end;  // may lie outside 0..255; the colour saturates on the way
};

}  // namespace eng

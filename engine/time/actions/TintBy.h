#pragma once
// Changes a node's colour by signed amounts per channel; the colour saturates at 0 and 255, never wraps.
#include "engine/time/actions/TintTo.h"

namespace eng {

class TintBy : public TintTo {
public:
    static TintBy* create(float duration, int deltaRed, int deltaGreen, int deltaBlue);

    void startWithTarget(Node* target) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

private:
    TintBy(float duration, const Channels& delta) : TintTo(duration, Channels()), _delta(delta) {}

    Channels _delta;
};

}  // namespace eng

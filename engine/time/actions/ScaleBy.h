#pragma once
// Scales a node by factors of the scale it starts with.
#include "engine/time/actions/ScaleTo.h"

namespace eng {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // Null when a factor is 0, which cannot be undone.
    ScaleBy* reverse() const override;

private:
    ScaleBy(float duration, const Vec2& factors) : ScaleTo(duration, Vec2()), _factors(factors) {}

    Vec2 _factors;
};

}  // namespace eng

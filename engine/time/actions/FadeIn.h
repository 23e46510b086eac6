#pragma once
// Fades a node to fully opaque; its reverse is FadeOut.
#include "engine/time/actions/FadeTo.h"

namespace eng {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    FadeIn* clone() const override;
    FadeTo* reverse() const override;

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace eng

/*
 * Computes the easing curves in double and narrows them to float at the end. Each family has one
 * base shape; its other variants come from mirroring that shape or joining two halves. Every
 * public function returns through withExactEnds, so the helpers may be slightly off at 0 and 1.
 */
#include "engine/time/easing/Easing.h"

#include <cmath>

#include "engine/math/MathConstants.h"

namespace eng::easing {

namespace {

constexpr double kBackOvershoot = 1.70158;        // about a tenth back before moving on
// inOut halves the dip, so the larger factor makes up for it: the curve bottoms near -0.2, halved
// to about -0.1.
constexpr double kBackInOutOvershoot = 1.70158 * 1.525;

// Closed forms land a rounding error away from the ends; the ends must be exact.
float withExactEnds(float t, double value) { return (t == 0 || t == 1) ? t : static_cast<float>(value); }

double mirror(double (*curve)(double), double t) { return 1 - curve(1 - t); }

// The first half runs `in` over the doubled time, the second half `out`.
double inOut(double (*in)(double), double (*out)(double), double t) {
    // The halves meet at 0.5 as long as in(1) is 1 and out(0) is 0.
    return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(2 * t - 1) / 2;
}

// Reaches 1 at t = 1 for any overshoot, and is negative while t is below overshoot / (overshoot +
// 1).
double back(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
double backInCurve(double t) { return back(t, kBackOvershoot); }
double backInOutIn(double t) { return back(t, kBackInOutOvershoot); }
double backInOutOut(double t) { return 1 - back(1 - t, kBackInOutOvershoot); }

double bounceOutCurve(double t) {
    constexpr double kBounce = 7.5625;
    constexpr double kSpan = 2.75;
    if (t < 1 / kSpan) return kBounce * t * t;
    if (t < 2 / kSpan) {
        t -= 1.5 / kSpan;
        return kBounce * t * t + 0.75;
    }
    if (t < 2.5 / kSpan) {
        t -= 2.25 / kSpan;
        return kBounce * t * t + 0.9375;
    }
    t -= 2.625 / kSpan;
    return kBounce * t * t + 0.984375;
}
double bounceInCurve(double t) { return mirror(bounceOutCurve, t); }

// The quarter-period shift makes the sine -1 at t = 0, so the curve starts at 0. At t = 1 with
// period 0.3 it gives about 1.0005, which withExactEnds corrects. The period must not be 0.
double elasticOutCurve(double t, double period) {
    return std::pow(2.0, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

}  // namespace

float rateIn(float t, float rate) { return withExactEnds(t, std::pow(t, rate)); }
float rateOut(float t, float rate) { return withExactEnds(t, 1 - std::pow(1 - t, rate)); }
float rateInOut(float t, float rate) {
    // With rate 2, t = 0.25 gives 0.5^2 / 2 = 0.125 and t = 0.75 gives 0.875.
    double value = t < 0.5f ? std::pow(2.0 * t, rate) / 2 : 1 - std::pow(2.0 - 2.0 * t, rate) / 2;
    return withExactEnds(t, value);
}

float sineIn(float t) { return withExactEnds(t, 1 - std::cos(t * kPi / 2)); }
float sineOut(float t) { return withExactEnds(t, std::sin(t * kPi / 2)); }
float sineInOut(float t) { return withExactEnds(t, (1 - std::cos(t * kPi)) / 2); }

float elasticOut(float t, float period) { return withExactEnds(t, elasticOutCurve(t, period)); }
float elasticIn(float t, float period) { return withExactEnds(t, 1 - elasticOutCurve(1.0 - t, period)); }
float elasticInOut(float t, float period) {
    double value = t < 0.5f ? (1 - elasticOutCurve(1 - 2.0 * t, period)) / 2
                            : 0.5 + elasticOutCurve(2.0 * t - 1, period) / 2;
    return withExactEnds(t, value);
}

float backIn(float t) { return withExactEnds(t, backInCurve(t)); }
float backOut(float t) { return withExactEnds(t, mirror(backInCurve, t)); }
float backInOut(float t) { return withExactEnds(t, inOut(backInOutIn, backInOutOut, t)); }

float bounceIn(float t) { return withExactEnds(t, bounceInCurve(t)); }
float bounceOut(float t) { return withExactEnds(t, bounceOutCurve(t)); }
float bounceInOut(float t) { return withExactEnds(t, inOut(bounceInCurve, bounceOutCurve, t)); }

}  // namespace eng::easing

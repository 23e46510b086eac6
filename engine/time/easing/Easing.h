#pragma once
// Easing curves: each maps the fraction t of an action's time (0..1) to the fraction of its change,
// exactly 0 at t = 0 and exactly 1 at t = 1.

namespace eng::easing {

// t to the power of the rate: slow start.
float rateIn(float t, float rate);
// The mirror of rateIn: slow end.
float rateOut(float t, float rate);
// rateIn over the first half, rateOut over the second.
float rateInOut(float t, float rate);

// Quarter sine waves: slow start, slow end, or both.
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

// A spring: oscillations that grow into the start (In), die out after the end (Out), or both;
// the period is in units of the action's time.
inline constexpr float kDefaultElasticPeriod = 0.3f;
float elasticIn(float t, float period = kDefaultElasticPeriod);
float elasticOut(float t, float period = kDefaultElasticPeriod);
float elasticInOut(float t, float period = kDefaultElasticPeriod);

// A wind-up: first moves back a little (In), overshoots and comes back (Out), or both.
float backIn(float t);
float backOut(float t);
float backInOut(float t);

// A ball dropped on the floor: bounces that settle at the end (Out), at the start (In), or both.
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

}  // namespace eng::easing

#pragma once
// What the parts of the Memory scene share: the easing of its moves, the call step of its sequences and
// its random draw.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/base/Random.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/easing/EaseInOut.h"

namespace memory_detail {

inline constexpr float kEaseRate = 2.0f;

inline eng::ActionInterval* easeInOut(eng::ActionInterval* action) {
    return eng::EaseInOut::create(action, kEaseRate);
}

inline eng::CallFunc* call(std::function<void()> function) { return eng::CallFunc::create(std::move(function)); }

inline uint32_t randomNumber() { return static_cast<uint32_t>(eng::Random::engine()()); }

}  // namespace memory_detail

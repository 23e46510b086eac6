#pragma once
// What the parts of the Paint scene share: the swatch pictures, the guided button's look while off and the
// one easing of its moves.
#include <cstdint>
#include <string>

#include "engine/time/easing/EaseInOut.h"

namespace paint_detail {

inline constexpr char kSwatchPicture[] = "colore.png";
// The chosen swatch shows one of these pictures, drawn at random with its squish sound.
inline constexpr int kSelectedSwatchLooks = 4;
inline std::string selectedSwatchPicture(int look) { return "colore_selected_" + std::to_string(look) + ".png"; }
inline constexpr uint8_t kGuidedOffOpacity = 125;

inline constexpr float kEaseRate = 2;
inline eng::ActionInterval* eased(eng::ActionInterval* action) {
    return eng::EaseInOut::create(action, kEaseRate);
}

}  // namespace paint_detail

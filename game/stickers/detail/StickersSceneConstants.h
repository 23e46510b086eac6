#pragma once
// What the parts of the Stickers scene share: the drawing order of its layers, the opening pan's tag, the
// tray's slide and the one easing of its moves.
#include "engine/time/easing/EaseInOut.h"

namespace stickers_detail {

inline constexpr int kCartinaZOrder = 0;
inline constexpr int kSilhouetteZOrder = 50;
inline constexpr int kPlacedZOrder = 60;
inline constexpr int kBubbleZOrder = 71;
inline constexpr int kTrayZOrder = 80;
inline constexpr int kRaysZOrder = 81;
inline constexpr int kBackButtonZOrder = 90;
inline constexpr int kDraggedZOrder = 100;
inline constexpr int kOpeningPanTag = 842;
inline constexpr float kTraySlideSeconds = 0.5f;

inline constexpr float kEaseRate = 2;
inline eng::ActionInterval* eased(eng::ActionInterval* action) {
    return eng::EaseInOut::create(action, kEaseRate);
}

}  // namespace stickers_detail

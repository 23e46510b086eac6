/*
 * Computes scales and positions for the Paint scene from the window size alone. The constructor
 * sorts the window into an aspect class once, and the picture and panel methods choose their
 * factors by it. The button methods are static and depend only on the sizes passed in.
 */
#include "game/paint/detail/PaintLayout.h"

#include <algorithm>

namespace paint_detail {

PaintLayout::PaintLayout(const eng::Size& screen) : _screen(screen), _class(TARVO_Layer::getAspectRatio(screen)) {}

// A 4:3 window fits the picture by width, the others by height: 1024 wide with a 2048 wide picture
// gives 0.7 * 1024 / 2048 = 0.35. An empty picture gets 1, which avoids dividing by zero.
float PaintLayout::pictureScale(const eng::Size& picture) const {
    if (picture.width <= 0 || picture.height <= 0) return 1;
    switch (_class) {
        case TARVO_Layer::ASPECT_4_3: return 0.7f * _screen.width / picture.width;
        case TARVO_Layer::ASPECT_16_10: return 0.8f * _screen.height / picture.height;
        case TARVO_Layer::ASPECT_16_9: return 0.84f * _screen.height / picture.height;
        case TARVO_Layer::ASPECT_18_9: break;
    }
    return 0.9f * _screen.height / picture.height;
}

eng::Vec2 PaintLayout::panelAnchor() const { return isWide() ? eng::Vec2(0, 0) : eng::Vec2(0, 0.5f); }

eng::Vec2 PaintLayout::panelPosition() const {
    switch (_class) {
        case TARVO_Layer::ASPECT_4_3: return eng::Vec2(0, _screen.height / 2);
        case TARVO_Layer::ASPECT_16_10:
        case TARVO_Layer::ASPECT_16_9: return eng::Vec2(0, 0.4f * _screen.height);
        case TARVO_Layer::ASPECT_18_9: break;
    }
    return eng::Vec2(0, 0.01f * _screen.height);
}

float PaintLayout::panelScale(float panelWidth) const {
    if (panelWidth <= 0) return 1;
    return (isWide() ? 0.1f : 0.115f) * _screen.width / panelWidth;
}

float PaintLayout::buttonScale(const eng::Size& panel, const eng::Size& button, int slots) {
    if (button.width <= 0 || button.height <= 0) return 1;
    // The smaller limit wins, so a button exceeds neither 65 % of the panel's width nor the height
    // of one slot.
    return std::min(0.65f * panel.width / button.width, (panel.height / slots) / button.height);
}

// Index 0 is the top button. With a panel 600 high and 6 slots, the first sits at 575 and the step
// is 112.5, so index 4 lands at 125.
eng::Vec2 PaintLayout::buttonPosition(const eng::Size& panel, int index, int slots) {
    float slot = panel.height / slots;
    float first = panel.height - 1.5f * panel.height / (slots * slots);
    float step = slot + 0.75f * panel.height / (slots * slots);
    return eng::Vec2(panel.width / 2, first - index * step);
}

}  // namespace paint_detail

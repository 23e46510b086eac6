#pragma once
// Where the Paint scene puts its nodes, per screen class of the window.
#include "TARVO/frame/TARVO_Layer.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace paint_detail {

class PaintLayout {
public:
    explicit PaintLayout(const eng::Size& screen);

    const eng::Size& screen() const { return _screen; }
    bool isWide() const { return _class == TARVO_Layer::ASPECT_18_9; }
    // The scale of the page, dots and outline pictures of that size.
    float pictureScale(const eng::Size& picture) const;
    // The button panel: anchor, position and the scale of a panel picture of that width.
    eng::Vec2 panelAnchor() const;
    eng::Vec2 panelPosition() const;
    float panelScale(float panelWidth) const;
    // The back button's gap to the window's top-left corner.
    float backMargin() const { return 0.0075f * _screen.width; }
    // Width of the palette strip on the right.
    float trayWidth() const { return 0.14f * _screen.width; }

    // The panel buttons stacked in a panel of that content size, `slots` being one more than their count.
    static float buttonScale(const eng::Size& panel, const eng::Size& button, int slots);
    static eng::Vec2 buttonPosition(const eng::Size& panel, int index, int slots);

private:
    eng::Size _screen;
    TARVO_Layer::AspectRatio _class;
};

}  // namespace paint_detail

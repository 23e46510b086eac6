/*
 * Splits one RGBA colour into the node's colour and opacity in init, and joins the displayed
 * values again in draw to fill the content rectangle with an untextured quad.
 */
#include "engine/render/LayerColor.h"

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"
#include "engine/time/Director.h"

namespace eng {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size& window = Director::getInstance()->getWinSize();
    return create(color, window.width, window.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return initAndAutorelease(new LayerColor(), color, width, height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

// The size is read at each draw, so a later setContentSize changes the filled area.
void LayerColor::draw(Renderer& renderer, const AffineTransform& transform) {
    renderer.drawSolidQuad(Rect(Vec2(), getContentSize()), transform,
                           Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace eng

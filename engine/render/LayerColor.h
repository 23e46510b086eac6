#pragma once
// A layer filled with one colour, for backgrounds and dimming behind panels.
#include "engine/math/Color4B.h"
#include "engine/scene/Layer.h"

namespace eng {

class LayerColor : public Layer {
public:
    // As large as the window; the colour's alpha becomes the layer's opacity.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    LayerColor() = default;
};

}  // namespace eng

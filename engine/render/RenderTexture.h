#pragma once
// An off-screen picture that nodes are drawn into and that can be read back, saved or shown.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/math/Color4B.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace eng {

class Image;

class RenderTexture : public Node {
public:
    // A transparent RGBA8888 texture of the size on the director's renderer; null without one.
    static RenderTexture* create(int width, int height);
    bool init(int width, int height);

    // Starts drawing into the texture over what it holds.
    void begin();
    // Starts drawing into the texture after filling it with the colour.
    void beginWithClear(const Color4B& color);
    // Draws the node and its subtree as if the texture were its parent (between begin and end).
    void drawNode(Node* node);
    // Stops drawing into it; everything drawn is in the texture afterwards.
    void end();

    // A new image (the caller releases it) of the pixels, RGBA, rows top-down; null on failure.
    Image* newImage() const;
    // Saves the pixels as PNG or JPEG chosen by the path's extension.
    bool saveToFile(const std::string& path) const;

    Texture2D* getTexture() const { return _texture.get(); }
    // The child sprite that shows the texture, centred on this node.
    Sprite* getSprite() const { return _sprite; }

protected:
    RenderTexture() = default;

private:
    RefPtr<Texture2D> _texture;
    Sprite* _sprite = nullptr;
    bool _drawing = false;
};

}  // namespace eng

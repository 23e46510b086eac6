#pragma once
// A piece of a texture: the texture and a rectangle of it in pixels from its top-left corner.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    // A frame of the cached texture of the file; null when the file cannot be loaded.
    static SpriteFrame* create(const std::string& fileName, const Rect& rect);
    // A frame of the texture; null without a texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);

    Texture2D* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }

private:
    SpriteFrame() = default;
    bool init(Texture2D* texture, const Rect& rect);

    RefPtr<Texture2D> _texture;
    Rect _rect;
};

}  // namespace eng

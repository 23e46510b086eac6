/*
 * Pairs a texture with a rectangle of it; the file variant fetches its texture from the cache and
 * then takes the same route, so a failed load shows up as a null texture in init.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Create.h"
#include "engine/render/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(const std::string& fileName, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance()->addImage(fileName), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    auto* frame = new SpriteFrame();
    return autoreleaseIfInitialised(frame, frame->init(texture, rect));
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect) {
    if (texture == nullptr) return false;
    _texture = texture;
    _rect = rect;
    return true;
}

}  // namespace eng

/*
 * Maps names to frames in one shared instance that is created on first use.
 */
#include "engine/render/SpriteFrameCache.h"

namespace eng {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return &instance;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // A null frame is ignored and leaves an existing entry of that name untouched.
    if (frame) _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = _frames.find(name);
    // find is used because operator[] would insert an empty entry.
    return found != _frames.end() ? found->second.get() : nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

void SpriteFrameCache::removeSpriteFrames() { _frames.clear(); }

}  // namespace eng

#pragma once
// Sprite frames by name, for sprites and buttons made from frame names.
#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace eng {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Keeps the frame under the name, replacing an earlier one.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame of that name; null when absent.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;

    std::map<std::string, RefPtr<SpriteFrame>> _frames;
};

}  // namespace eng

#pragma once
// A skeleton as read from its file: setup pose of bones and slots, the default skin's regions, animations.
#include <map>
#include <string>
#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/skeleton/detail/Atlas.h"
#include "engine/skeleton/detail/KeyframeTimeline.h"

namespace eng {
namespace detail {

struct SkeletonData {
    // translate(x, y) * rotate(rotation) * scale(scaleX, scaleY); the format turns counter-clockwise.
    static AffineTransform placement(float x, float y, float rotation, float scaleX, float scaleY) {
        return AffineTransform::translation(x, y) * AffineTransform::rotationClockwise(-rotation) *
               AffineTransform::scaling(scaleX, scaleY);
    }

    // Rotation in degrees; a bone's transform is its parent's times its placement.
    struct Bone {
        std::string name;
        int parent = -1;
        float x = 0;
        float y = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
    };

    struct RegionAttachment {
        const Atlas::Region* region = nullptr;
        // The packed picture's rectangle in the attachment's own space, and that space in the bone's.
        Rect area;
        AffineTransform toBone;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        // Red, green, blue, alpha in 0..1.
        float colour[4] = {1, 1, 1, 1};
        std::string attachment;
        // The default skin's attachments of the slot by name.
        std::map<std::string, RegionAttachment> attachments;
    };

    // Key values are relative to the setup pose: angle added, x and y added, scale factors multiplied.
    struct BoneTimelines {
        int bone = 0;
        KeyframeTimeline rotate{1};
        KeyframeTimeline translate{2};
        KeyframeTimeline scale{2};
    };

    struct AttachmentKey {
        float time = 0;
        // Empty hides the slot's attachment.
        std::string name;
    };

    struct SlotTimelines {
        int slot = 0;
        KeyframeTimeline colour{4};
        std::vector<AttachmentKey> attachment;
    };

    struct Animation {
        float duration = 0;
        std::vector<BoneTimelines> bones;
        std::vector<SlotTimelines> slots;
    };

    // Parents come before their children.
    std::vector<Bone> bones;
    // In draw order, back to front.
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;
};

}  // namespace detail
}  // namespace eng

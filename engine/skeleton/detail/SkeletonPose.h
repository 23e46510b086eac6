#pragma once
// The current pose of a skeleton: each bone's place and world transform, each slot's colour and attachment.
#include <vector>

#include "engine/skeleton/detail/SkeletonData.h"

namespace eng {
namespace detail {

class SkeletonPose {
public:
    struct Bone {
        float x = 0;
        float y = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
        // From the bone's space to the skeleton's.
        AffineTransform world;
    };

    struct Slot {
        float colour[4] = {1, 1, 1, 1};
        // Null when the slot shows nothing.
        const SkeletonData::RegionAttachment* attachment = nullptr;
    };

    // Starts in the setup pose, world transforms included; the data must outlive the pose.
    explicit SkeletonPose(const SkeletonData& data);

    // Bones and slots as set up; world transforms are left to updateWorldTransforms.
    void setToSetupPose();
    // Sets what the animation's timelines key at the time (seconds from its start).
    void apply(const SkeletonData::Animation& animation, float time);
    // Brings the bones' world transforms up to date with their places.
    void updateWorldTransforms();

    const std::vector<Bone>& getBones() const { return _bones; }
    const std::vector<Slot>& getSlots() const { return _slots; }

private:
    void showAttachment(int slot, const std::string& name);

    const SkeletonData& _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
};

}  // namespace detail
}  // namespace eng

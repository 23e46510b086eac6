/*
 * Combines fixed skeleton data with sampled animation values to give each bone a place and each
 * slot a colour and attachment. The setup pose is the base: apply() computes bone values from it
 * rather than from the current pose. Places and world transforms are separate stages, so
 * updateWorldTransforms() has to run after the last setToSetupPose() or apply() before the world
 * transforms are read.
 */
#include "engine/skeleton/detail/SkeletonPose.h"

#include <algorithm>

namespace eng {
namespace detail {

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : _data(data), _bones(data.bones.size()), _slots(data.slots.size()) {
    setToSetupPose();
    updateWorldTransforms();
}

void SkeletonPose::setToSetupPose() {
    for (size_t i = 0; i < _bones.size(); ++i) {
        const SkeletonData::Bone& setup = _data.bones[i];
        _bones[i] = Bone{setup.x, setup.y, setup.rotation, setup.scaleX, setup.scaleY, AffineTransform()};
    }
    for (size_t i = 0; i < _slots.size(); ++i) {
        std::copy(std::begin(_data.slots[i].colour), std::end(_data.slots[i].colour), _slots[i].colour);
        showAttachment(static_cast<int>(i), _data.slots[i].attachment);
    }
}

// What the timelines do not key keeps its earlier value, so a caller wanting a fresh pose calls
// setToSetupPose() first. Rotation and position add to the setup and scale multiplies it: setup
// rotation 30 with a sampled 15 gives 45, however often this is called.
void SkeletonPose::apply(const SkeletonData::Animation& animation, float time) {
    for (const SkeletonData::BoneTimelines& timelines : animation.bones) {
        const SkeletonData::Bone& setup = _data.bones[timelines.bone];
        Bone& bone = _bones[timelines.bone];
        float values[2];
        if (timelines.rotate.sample(time, values)) bone.rotation = setup.rotation + values[0];
        if (timelines.translate.sample(time, values)) {
            bone.x = setup.x + values[0];
            bone.y = setup.y + values[1];
        }
        if (timelines.scale.sample(time, values)) {
            bone.scaleX = setup.scaleX * values[0];
            bone.scaleY = setup.scaleY * values[1];
        }
    }
    for (const SkeletonData::SlotTimelines& timelines : animation.slots) {
        timelines.colour.sample(time, _slots[timelines.slot].colour);
        // Finds the first key later than the time; the one before it is in force. With keys at 0.2
        // and 0.5, time 0.5 picks the second, and time 0.1 leaves the slot as it was. The keys
        // must be sorted by time.
        auto after =
            std::upper_bound(timelines.attachment.begin(), timelines.attachment.end(), time,
                             [](float t, const SkeletonData::AttachmentKey& key) { return t < key.time; });
        if (after != timelines.attachment.begin()) showAttachment(timelines.slot, std::prev(after)->name);
    }
}

void SkeletonPose::updateWorldTransforms() {
    for (size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = _bones[i];
        AffineTransform local =
            SkeletonData::placement(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        int parent = _data.bones[i].parent;
        // Uses the parent's result from this same pass, so a parent must come before its children
        // in the data.
        bone.world = parent < 0 ? local : _bones[parent].world * local;
    }
}

// A name the slot does not have hides the slot. The pointer leads into the skeleton data, not to a
// copy.
void SkeletonPose::showAttachment(int slot, const std::string& name) {
    const auto& attachments = _data.slots[slot].attachments;
    auto found = attachments.find(name);
    _slots[slot].attachment = found != attachments.end() ? &found->second : nullptr;
}

}  // namespace detail
}  // namespace eng

#pragma once
// Writes a skeleton with one sampled animation as JSON in the subset the engine's skeleton player reads.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

struct Point {
    double x = 0, y = 0;
};

struct SkeletonBone {
    std::string name;
    std::string parent;  // empty: hangs from the node
    Point position;
};

struct SkeletonSlot {
    std::string name;
    std::string bone;
    std::string attachment;  // shown in the setup pose
};

// A region attachment of a slot; it shows the atlas region of the same name.
struct SkeletonAttachment {
    std::string slot;
    std::string name;
    Point position;        // centre in the bone's space
    double width = 0, height = 0;
};

// How a bone moves, as offsets from its setup pose over time; an empty part leaves that property alone.
struct BoneMotion {
    std::string bone;
    std::function<Point(double)> translate;
    std::function<double(double)> rotate;  // degrees, counter-clockwise
    std::function<Point(double)> scale;
};

// How a slot changes over time: its opacity, and the attachments it switches to (time, name).
struct SlotMotion {
    std::string slot;
    std::function<double(double)> alpha;
    std::vector<std::pair<double, std::string>> attachments;
};

struct SkeletonDocument {
    std::vector<SkeletonBone> bones;
    std::vector<SkeletonSlot> slots;  // back to front
    std::vector<SkeletonAttachment> attachments;
    std::string animationName;
    double length = 0;
    std::vector<BoneMotion> boneMotions;
    std::vector<SlotMotion> slotMotions;
};

// The JSON text; motions are sampled every step seconds, and samples that the straight line between their
// neighbours reproduces are left out (turns stay below half a turn between keys).
std::string skeletonJson(const SkeletonDocument& document, double step);

}  // namespace assetgen

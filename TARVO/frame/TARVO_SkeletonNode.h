#pragma once
// A node that carries one skeletal animation as its only child and passes its opacity on to it.
#include <string>

#include "engine/scene/Node.h"

namespace eng {
class SkeletonAnimation;
}

class TARVO_SkeletonNode : public eng::Node {
public:
    // The skeleton of the files at scale 1, at the node's origin; null when it cannot be loaded.
    static TARVO_SkeletonNode* create(const std::string& skeletonFile, const std::string& atlasFile);

    eng::SkeletonAnimation* getSkeleton() const { return _skeleton; }

private:
    TARVO_SkeletonNode() = default;
    using eng::Node::init;
    bool init(const std::string& skeletonFile, const std::string& atlasFile);

    eng::SkeletonAnimation* _skeleton = nullptr;
};

/*
 * Loads a skeleton animation and hangs it in a plain node, which callers then place, scale, hide
 * or fade in its stead; a failed load makes init() fail.
 */
#include "TARVO/frame/TARVO_SkeletonNode.h"

#include "engine/base/Create.h"
#include "engine/skeleton/SkeletonAnimation.h"

TARVO_SkeletonNode* TARVO_SkeletonNode::create(const std::string& skeletonFile, const std::string& atlasFile) {
    auto* node = new TARVO_SkeletonNode();
    return eng::autoreleaseIfInitialised(node, node->init(skeletonFile, atlasFile));
}

bool TARVO_SkeletonNode::init(const std::string& skeletonFile, const std::string& atlasFile) {
    if (!eng::Node::init()) return false;
    _skeleton = eng::SkeletonAnimation::createWithFiles(skeletonFile, atlasFile, 1.0f);
    if (_skeleton == nullptr) return false;
    // Zero anchor and position leave the placing entirely to the wrapping node.
    _skeleton->setAnchorPoint(eng::Vec2(0, 0));
    _skeleton->setPosition(eng::Vec2(0, 0));
    _skeleton->setScale(1.0f);
    addChild(_skeleton);
    setCascadeOpacityEnabled(true);
    return true;
}

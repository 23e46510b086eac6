/*
 * Makes a window-sized node that scales and turns about its centre while its position names its
 * bottom-left corner.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Create.h"
#include "engine/time/Director.h"

namespace eng {

Scene* Scene::create() { return initAndAutorelease(new Scene()); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return Node::init();
}

}  // namespace eng

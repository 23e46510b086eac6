/*
 * Sets up a node as large as the window.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Create.h"
#include "engine/time/Director.h"

namespace eng {

Layer* Layer::create() { return initAndAutorelease(new Layer()); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    // Scaling and rotation turn about the centre, though the position still names the corner.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return Node::init();
}

}  // namespace eng

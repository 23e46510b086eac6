#pragma once
// A full-window container for a page or a panel; its position names its bottom-left corner.
#include "engine/scene/Node.h"

namespace eng {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

}  // namespace eng

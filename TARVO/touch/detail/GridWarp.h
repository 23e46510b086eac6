#pragma once
// Bends a node through a grid for the length of an action, the way grid effects ripple or wave a picture.
#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/time/actions/ActionInterval.h"

namespace tarvo_detail {

class GridWarpNode;

// How far a window point moves at a moment of the effect (0 to 1), in pixels.
using WarpFunction = std::function<eng::Vec2(const eng::Vec2& point, float progress)>;

// While it runs, the target is hidden and a stand-in beside it draws the target into a window-sized
// picture every frame and shows that picture cell by cell, each cell as the parallelogram of three of its
// moved corners. The engine draws affine quads only, so cells may part by a pixel where the warp bends
// strongly within one cell.
class GridWarpAction : public eng::ActionInterval {
public:
    static GridWarpAction* create(float duration, int columns, int rows, WarpFunction warp);
    ~GridWarpAction() override;

    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    void stop() override;
    GridWarpAction* clone() const override;

private:
    GridWarpAction(float duration, int columns, int rows, WarpFunction warp);
    void endWarp();

    int _columns;
    int _rows;
    WarpFunction _warp;
    eng::RefPtr<GridWarpNode> _standIn;
};

}  // namespace tarvo_detail

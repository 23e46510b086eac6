#include "TARVO/touch/detail/GridWarp.h"

#include "engine/base/Create.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/time/Director.h"

namespace tarvo_detail {

// Draws the warped picture of its target in the target's place.
class GridWarpNode : public eng::Node {
public:
    GridWarpNode(eng::Node* target, int columns, int rows, const WarpFunction& warp)
        : _target(target), _columns(columns), _rows(rows), _warp(warp) {}

    void setProgress(float progress) { _progress = progress; }

    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform) override {
        const eng::Size window = eng::Director::getInstance()->getWinSize();
        // Made on the first visit and reused, so it keeps the window size of that moment.
        if (!_canvas) _canvas = eng::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
        // Leaving before a target is pushed keeps pushTarget and popTarget paired.
        if (!_canvas || !renderer.pushTarget(_canvas->getTexture())) return;
        // Wipes the previous frame, and leaves the empty parts transparent so that what lies
        // behind the node shows through.
        renderer.clear(eng::Color4B(0, 0, 0, 0));
        _target->setVisible(true);
        _target->visit(renderer, parentTransform);
        _target->setVisible(false);
        renderer.popTarget();
        drawCells(renderer, window);
    }

private:
    eng::Vec2 moved(const eng::Vec2& point) const { return point + _warp(point, _progress); }

    // Each cell's matrix is its moved edges divided by the cell size. In a 1280 x 800 window with
    // 4 columns and 2 rows, cells are 320 x 400; if the warp pushes a cell's right corner 32
    // further right, across is (352, 0) and the matrix starts with 1.1, 0. For row 0 the region
    // starts at 800 - 0 - 400 = 400, the lower half of the picture.
    void drawCells(eng::Renderer& renderer, const eng::Size& window) {
        const float cellWidth = window.width / static_cast<float>(_columns);
        const float cellHeight = window.height / static_cast<float>(_rows);
        const eng::Rect area(0, 0, cellWidth, cellHeight);
        for (int row = 0; row < _rows; ++row) {
            for (int column = 0; column < _columns; ++column) {
                eng::Vec2 corner(cellWidth * static_cast<float>(column), cellHeight * static_cast<float>(row));
                eng::Vec2 origin = moved(corner);
                eng::Vec2 across = moved(corner + eng::Vec2(cellWidth, 0)) - origin;
                eng::Vec2 up = moved(corner + eng::Vec2(0, cellHeight)) - origin;
                eng::AffineTransform cell{across.x / cellWidth, across.y / cellWidth, up.x / cellHeight,
                                          up.y / cellHeight,    origin.x,             origin.y};
                // Picture rows run from the top, window rows from the bottom.
                eng::Rect region(corner.x, window.height - corner.y - cellHeight, cellWidth, cellHeight);
                renderer.drawTexturedQuad(_canvas->getTexture(), region, area, cell, eng::Color4B(255, 255, 255, 255),
                                          false, false);
            }
        }
    }

    eng::Node* _target;  // the action keeps it
    int _columns;
    int _rows;
    WarpFunction _warp;
    float _progress = 0;
    eng::RefPtr<eng::RenderTexture> _canvas;
};

GridWarpAction* GridWarpAction::create(float duration, int columns, int rows, WarpFunction warp) {
    return autoreleased(new GridWarpAction(duration, columns, rows, std::move(warp)));
}

GridWarpAction::GridWarpAction(float duration, int columns, int rows, WarpFunction warp)
    : eng::ActionInterval(duration), _columns(columns), _rows(rows), _warp(std::move(warp)) {}

GridWarpAction::~GridWarpAction() = default;

void GridWarpAction::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    endWarp();
    eng::Node* parent = target->getParent();
    if (parent == nullptr) return;
    _standIn = eng::initAndAutorelease(new GridWarpNode(target, _columns, _rows, _warp));
    parent->addChild(_standIn.get(), target->getLocalZOrder());
    target->setVisible(false);
}

void GridWarpAction::update(float t) {
    if (!_standIn) return;
    _standIn->setProgress(t);
    if (t >= 1) endWarp();
}

void GridWarpAction::stop() {
    // endWarp reads getTarget(), so it runs before the base class's stop.
    endWarp();
    eng::ActionInterval::stop();
}

GridWarpAction* GridWarpAction::clone() const { return create(getDuration(), _columns, _rows, _warp); }

void GridWarpAction::endWarp() {
    // Makes repeated calls harmless: a stop after the warp has finished leaves the target's
    // visibility alone.
    if (!_standIn) return;
    if (_standIn->getParent() != nullptr) _standIn->removeFromParentAndCleanup(true);
    if (getTarget() != nullptr) getTarget()->setVisible(true);
    _standIn.reset();
}

}  // namespace tarvo_detail

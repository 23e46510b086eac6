#include "tests/desktop/soak/detail/MenuTargets.h"

#include <algorithm>
#include <cmath>

namespace testing_support::soak {

namespace {
// Button centres measured on the settled menu pages of each shape's test window, in its pixels. The grids
// are spread evenly, so their first and last buttons place the rest.
struct ShapeTargets {
    int width, height;
    Point cards[4];
    Point onePlayer, twoPlayers;
    Point firstLevel, lastLevel;  // Stickers level 1 (top left) and 12 (bottom right)
    Point firstPage, lastPage;    // Paint page 1 (bottom left) and 20 (top right)
    float ratio() const { return static_cast<float>(width) / height; }
};
constexpr ShapeTargets kShapes[] = {
    {1024, 768, {{175, 409}, {395, 359}, {629, 359}, {849, 409}}, {746, 613}, {887, 613},
     {164, 298}, {860, 593}, {141, 611}, {883, 280}},
    {1280, 800, {{228, 415}, {498, 355}, {782, 355}, {1052, 415}}, {926, 664}, {1098, 664},
     {215, 280}, {1065, 640}, {187, 662}, {1093, 258}},
    {1920, 1080, {{399, 560}, {766, 479}, {1154, 479}, {1521, 560}}, {1350, 896}, {1583, 896},
     {380, 377}, {1540, 865}, {341, 893}, {1579, 349}},
    {2160, 1080, {{489, 560}, {876, 479}, {1284, 479}, {1671, 560}}, {1489, 896}, {1735, 896},
     {461, 377}, {1699, 865}, {422, 893}, {1738, 349}},
};

// The shape nearest to the window's.
const ShapeTargets& shapeOf(int width, int height) {
    const float ratio = static_cast<float>(width) / height;
    const ShapeTargets* nearest = &kShapes[0];
    for (const ShapeTargets& shape : kShapes) {
        if (std::abs(shape.ratio() - ratio) < std::abs(nearest->ratio() - ratio)) nearest = &shape;
    }
    return *nearest;
}

// A point of the shape's window at the same fractions of this one.
Point onWindow(const ShapeTargets& shape, float x, float y, int width, int height) {
    return {static_cast<int>(std::lround(x * width / shape.width)),
            static_cast<int>(std::lround(y * height / shape.height))};
}

// Cell (column, row) of a grid whose cell (0, 0) centres on `first` and whose last cell on `last`.
Point gridCell(const ShapeTargets& shape, Point first, Point last, int columns, int rows, int column, int row,
               int width, int height) {
    const float x = first.x + static_cast<float>(last.x - first.x) * column / (columns - 1);
    const float y = first.y + static_cast<float>(last.y - first.y) * row / (rows - 1);
    return onWindow(shape, x, y, width, height);
}
}  // namespace

Point memoryCardLevel(int level, int width, int height) {
    const ShapeTargets& shape = shapeOf(width, height);
    const Point& card = shape.cards[level - 1];
    return onWindow(shape, static_cast<float>(card.x), static_cast<float>(card.y), width, height);
}

Point memoryPlayers(int players, int width, int height) {
    const ShapeTargets& shape = shapeOf(width, height);
    const Point& button = players == 1 ? shape.onePlayer : shape.twoPlayers;
    return onWindow(shape, static_cast<float>(button.x), static_cast<float>(button.y), width, height);
}

Point stickersLevel(int level, int width, int height) {
    const ShapeTargets& shape = shapeOf(width, height);
    return gridCell(shape, shape.firstLevel, shape.lastLevel, 4, 3, (level - 1) % 4, (level - 1) / 4, width, height);
}

Point paintPage(int page, int width, int height) {
    const ShapeTargets& shape = shapeOf(width, height);
    return gridCell(shape, shape.firstPage, shape.lastPage, 5, 4, (page - 1) % 5, (page - 1) / 5, width, height);
}

Point gateNumber(int number, int width, int height) {
    // A square panel of 0.8 of the window's shorter side in the middle; three columns a quarter of it apart,
    // rows 0.18 of it apart from 0.67 of its height.
    const float side = 0.8f * static_cast<float>(std::min(width, height));
    const int row = (number - 1) / 3 + 1;
    const int column = (number - 1) % 3;
    const float x = static_cast<float>(width) / 2.0f + (0.25f * static_cast<float>(column + 1) - 0.5f) * side;
    const float y = static_cast<float>(height) / 2.0f + (0.5f - (0.67f - 0.18f * static_cast<float>(row))) * side;
    return {static_cast<int>(x), static_cast<int>(y)};
}

}  // namespace testing_support::soak

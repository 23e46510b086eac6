/*
 * Turns window shapes and bar sizes into scales and positions, with no state of its own. The upper
 * functions give fixed shares for each shape. The grid and card functions work in the bar's own
 * units in two steps: the caller gets a scale, applies it, then passes the drawn size to the
 * matching place function. Both steps use the same frame share, so what the first fits the second
 * keeps inside the frame.
 */
#include "game/menu/detail/MenuLayout.h"

#include <algorithm>
#include <cmath>

namespace menu_layout {

namespace {
bool isSquare(Shape shape) { return shape == TARVO_Layer::ASPECT_4_3; }
}  // namespace

float titleHeight(Shape shape) { return isSquare(shape) ? 0.18f : 0.14f; }

float titleEnlargement(Shape shape) { return isSquare(shape) ? 1.15f : 1.25f; }

float gameButtonsSplit(Shape shape) {
    switch (shape) {
        case TARVO_Layer::ASPECT_4_3: return 0.38f;
        case TARVO_Layer::ASPECT_16_10:
        case TARVO_Layer::ASPECT_16_9: return 0.395f;
        // The widest shape leaves the switch and takes the value after it, so every path returns a
        // number.
        case TARVO_Layer::ASPECT_18_9: break;
    }
    return 0.4f;
}

float captionX(Shape shape, bool rightHand) {
    switch (shape) {
        case TARVO_Layer::ASPECT_4_3: return rightHand ? 0.48f : 0.5f;
        case TARVO_Layer::ASPECT_16_10:
        case TARVO_Layer::ASPECT_16_9: return rightHand ? 0.435f : 0.55f;
        case TARVO_Layer::ASPECT_18_9: break;
    }
    return rightHand ? 0.36f : 0.62f;
}

// The caption pictures are drawn for the 640-pixel-high reference windows; the 18:9 one is taller, so its
// captions are enlarged to read as large as on 16:9.
float captionScale(Shape shape) {
    if (shape != TARVO_Layer::ASPECT_18_9) return 1;
    return TARVO_Layer::getReferenceWindowSize(shape).height /
           TARVO_Layer::getReferenceWindowSize(TARVO_Layer::ASPECT_16_9).height;
}

float settingsHeight(Shape shape) { return isSquare(shape) ? 0.14f : 0.15f; }

float moreGamesHeight(Shape shape) { return shape == TARVO_Layer::ASPECT_16_10 ? 0.24f : 0.22f; }

float barHeight(Shape shape) { return isSquare(shape) ? 0.64f : 0.75f; }

float barRestHeight(Shape shape) { return isSquare(shape) ? 0.1f : 0.05f; }

// The frame of a bar picture, as a share of the bar's height, and the gap between grid buttons over their size.
constexpr float kFrameShare = 0.06f;
constexpr float kGridGapShare = 0.08f;
// The turn of the outer cards, 15 degrees, in radians.
constexpr float kMemoryCardTurn = 15 * 3.14159265f / 180;
constexpr float kMemoryCardGapShare = 0.1f;

float gridFitScale(const eng::Size& bar, const eng::Size& button, int columns, int rows) {
    const float inner = bar.height * (1 - 2 * kFrameShare);
    const float innerWidth = bar.width - 2 * kFrameShare * bar.height;
    // A grid is as wide as its buttons plus a gap of 8% of a button between neighbours. With a
    // 1000 x 500 bar and 200 x 120 buttons in 5 x 4, across is 940 / 1064 and down 440 / 508.8, so
    // the result is about 0.865.
    const float across = innerWidth / (button.width * (columns + kGridGapShare * (columns - 1)));
    const float down = inner / (button.height * (rows + kGridGapShare * (rows - 1)));
    return std::min(1.0f, std::min(across, down));
}

namespace {
// Row 0 at the bottom.
eng::Vec2 gridPlace(const eng::Size& bar, const eng::Size& button, int columns, int rows, int column, int row) {
    const float frame = kFrameShare * bar.height;
    // The first and last buttons touch the frame and the rest share the space evenly. The division
    // needs at least two columns and two rows.
    const float stepX = (bar.width - 2 * frame - button.width) / (columns - 1);
    const float stepY = (bar.height - 2 * frame - button.height) / (rows - 1);
    return {frame + stepX * column, frame + stepY * row};
}
}  // namespace

eng::Vec2 levelButtonPlace(const eng::Size& bar, const eng::Size& button, int column, int row) {
    // Levels count rows from the top and the grid from the bottom, so row 0 becomes grid row 2.
    return gridPlace(bar, button, kLevelColumns, kLevelRows, column, kLevelRows - 1 - row);
}

eng::Vec2 pageButtonPlace(const eng::Size& bar, const eng::Size& button, int page) {
    // Page 7 gives column 6 % 5 = 1 and row 6 / 5 = 1, the second place in the second row up.
    return gridPlace(bar, button, kPageColumns, kPageRows, (page - 1) % kPageColumns, (page - 1) / kPageColumns);
}

float memoryCardScale(const eng::Size& bar, const eng::Size& card) {
    // The width of the upright box around a card turned by 15 degrees.
    const float turnedWidth = card.width * std::cos(kMemoryCardTurn) + card.height * std::sin(kMemoryCardTurn);
    const float innerWidth = bar.width - 2 * kFrameShare * bar.height;
    return std::min(1.0f, innerWidth / (turnedWidth * (4 + 3 * kMemoryCardGapShare)));
}

eng::Vec2 memoryCardPlace(const eng::Size& bar, float cardWidth, int index, float heightShare) {
    const float first = kFrameShare * bar.height + cardWidth / 2;
    // The outer centres lie half a card inside the frame, and three equal steps join them.
    const float step = (bar.width - 2 * first) / 3;
    return {first + step * index, bar.height * heightShare};
}

}  // namespace menu_layout

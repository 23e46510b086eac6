#pragma once
// The menu's layout numbers for each window shape, as fractions of the window or of a page bar.
#include "TARVO/frame/TARVO_Layer.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace menu_layout {

using Shape = TARVO_Layer::AspectRatio;

// The Stickers level grid and the Paint page grid.
inline constexpr int kLevelColumns = 4;
inline constexpr int kLevelRows = 3;
inline constexpr int kPageColumns = 5;
inline constexpr int kPageRows = 4;

// The title's height at its normal scale, over the window height.
float titleHeight(Shape shape);
// The enlarged scale of the main page over the normal one.
float titleEnlargement(Shape shape);
// Where the upper game buttons stand on the lower ones, over the window height.
float gameButtonsSplit(Shape shape);
// Where a game button's caption is centred across its width.
float captionX(Shape shape, bool rightHand);
// A caption's scale on its game button.
float captionScale(Shape shape);
float settingsHeight(Shape shape);
float moreGamesHeight(Shape shape);
// A page bar's height and the height its bottom rests at, over the window height.
float barHeight(Shape shape);
float barRestHeight(Shape shape);
// The scale that lets a grid of buttons of that drawn size, with gaps, fit inside a bar's frame (at most 1).
float gridFitScale(const eng::Size& bar, const eng::Size& button, int columns, int rows);
// The bottom-left corner of a Stickers level button (column 0..3, row 0..2 from the top) of that drawn size on
// its bar: the grid spread evenly inside the frame.
eng::Vec2 levelButtonPlace(const eng::Size& bar, const eng::Size& button, int column, int row);
// The same for a Paint page button n = 1..20, page 1 at the bottom left.
eng::Vec2 pageButtonPlace(const eng::Size& bar, const eng::Size& button, int page);
// The scale that lets the four Memory cards (picture size, turned up to 15 degrees) stand side by side on the bar.
float memoryCardScale(const eng::Size& bar, const eng::Size& card);
// The centre of Memory card 0..3 of that drawn bounding width at the height `heightShare` of the bar: the outer
// cards just inside the frame, the four evenly apart.
eng::Vec2 memoryCardPlace(const eng::Size& bar, float cardWidth, int index, float heightShare);

}  // namespace menu_layout

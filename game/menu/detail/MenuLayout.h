#pragma once
// The menu's layout numbers for each window shape, as fractions of the window or of a page bar.
#include "TARVO/frame/TARVO_Layer.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace menu_layout {

using Shape = TARVO_Layer::AspectRatio;

// The title's height at its normal scale, over the window height.
float titleHeight(Shape shape);
// The enlarged scale of the main page over the normal one.
float titleEnlargement(Shape shape);
// Where the upper game buttons stand on the lower ones, over the window height.
float gameButtonsSplit(Shape shape);
// Where a game button's caption is centred across its width.
float captionX(Shape shape, bool rightHand);
float settingsHeight(Shape shape);
float moreGamesHeight(Shape shape);
// A page bar's height and the height its bottom rests at, over the window height.
float barHeight(Shape shape);
float barRestHeight(Shape shape);
// The bottom-left corner of a Stickers level button (column 0..3, row 0..2 from the top) on its bar.
eng::Vec2 levelButtonPlace(const eng::Size& bar, int column, int row);
// The same for a Paint page button n = 1..20, page 1 at the bottom left.
eng::Vec2 pageButtonPlace(const eng::Size& bar, int page);

}  // namespace menu_layout

#pragma once
// Where the menu pages' buttons stand on each screen shape: the pages lay their grids and cards out per shape,
// so these do not scale from one window.
#include "tests/desktop/soak/detail/ScriptWriter.h"

namespace testing_support::soak {

// The centre of Memory card level 1..4 in a window of that size.
Point memoryCardLevel(int level, int width, int height);
// The one-player (1) or two-player (2) button of the Memory page.
Point memoryPlayers(int players, int width, int height);
// Stickers level 1..12: four a row, level 1 at the top left.
Point stickersLevel(int level, int width, int height);
// Paint page 1..20: five a row, page 1 at the bottom left.
Point paintPage(int page, int width, int height);
// The parental gate's number button 1..9 over any page; the gate keeps its proportions on every shape.
Point gateNumber(int number, int width, int height);

}  // namespace testing_support::soak

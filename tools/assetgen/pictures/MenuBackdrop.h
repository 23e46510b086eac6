#pragma once
// The main menu's own savannah, drawn behind the game buttons.
#include <string>

namespace assetgen {

// A bright, simple savannah w x h: a far snowy mountain over soft hills, two small giraffes at its foot and a
// pool on the plain, all pale and few so the game buttons and the title stand out.
std::string menuBackground(double w, double h);

}  // namespace assetgen

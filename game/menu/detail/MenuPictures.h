#pragma once
// The pictures of the Stickers level picker and the Paint page picker: how many there are and their names.
#include <string>

#include "game/menu/detail/MenuLayout.h"

namespace eng {
class Texture2D;
}  // namespace eng

namespace menu_pictures {

using menu_layout::kLevelColumns;
using menu_layout::kLevelRows;
inline constexpr int kPaintPages = menu_layout::kPageColumns * menu_layout::kPageRows;

// The level button of the column 0..3 and row 0..2: "ls_<column>_<row>.png".
std::string levelImage(int column, int row);
// The page button n = 1..20: "minpaint<n>.png".
std::string paintPageImage(int page);
// The picture from the texture cache, loaded on first use; null when missing.
eng::Texture2D* cachedTexture(const char* name);

}  // namespace menu_pictures

#pragma once
// Characters a font may lack, drawn with a near twin the font has rather than as a missing-glyph box.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace eng {
namespace detail {

// The text with each character the font lacks and that has a stand-in (the narrow no-break space of French
// punctuation becomes a plain no-break space) replaced by that stand-in, when the font has it.
std::string withStandInGlyphs(TTF_Font* font, const std::string& text);

}  // namespace detail
}  // namespace eng

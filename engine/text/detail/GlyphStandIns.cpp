/*
 * Swaps characters for a look-alike from a small table, altering the text only where the font
 * gains a glyph by it.
 */
#include "engine/text/detail/GlyphStandIns.h"

#include <SDL_ttf.h>

#include <vector>

#include "engine/text/Utf8.h"

namespace eng {
namespace detail {

namespace {

struct StandIn {
    char32_t character;
    char32_t standIn;
};

constexpr StandIn kStandIns[] = {{0x202F, 0x00A0}};

}  // namespace

std::string withStandInGlyphs(TTF_Font* font, const std::string& text) {
    std::vector<char32_t> points = utf8::decode(text);
    bool changed = false;
    for (char32_t& point : points) {
        for (const StandIn& pair : kStandIns) {
            // Without the second check, one missing glyph would merely be traded for another.
            if (point == pair.character && !TTF_GlyphIsProvided32(font, pair.character) &&
                TTF_GlyphIsProvided32(font, pair.standIn)) {
                point = pair.standIn;
                changed = true;
            }
        }
    }
    // Unchanged text goes back byte for byte, including malformed bytes that decode() skips.
    return changed ? utf8::encode(points) : text;
}

}  // namespace detail
}  // namespace eng

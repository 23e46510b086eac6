#pragma once
// Breaks a text into the lines a label shows.
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {
namespace detail {

struct TextLine {
    std::string text;
    int width = 0;
};

// The width in pixels of one line of text in the font.
int lineWidth(TTF_Font* font, const std::string& text);

// Splits at newlines and, when maxWidth > 0, wraps to that width: after spaces and around ideographs, and
// inside a word only when the word alone is too wide. Spaces at the end of a wrapped line are dropped.
std::vector<TextLine> breakLines(TTF_Font* font, const std::string& text, int maxWidth);

}  // namespace detail
}  // namespace eng

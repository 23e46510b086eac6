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

// Splits at newlines and, when maxWidth > 0, wraps to that width where the Unicode line-breaking rules allow
// (libunibreak). Breaks at spaces and after punctuation come first; between two letters of a script written
// without spaces (kana, ideographs, hangul) a line breaks only when the phrase alone is wider than the line,
// and inside any word only when that piece alone is. Spaces at the end of a wrapped line are dropped.
std::vector<TextLine> breakLines(TTF_Font* font, const std::string& text, int maxWidth);

}  // namespace detail
}  // namespace eng

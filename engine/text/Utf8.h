#pragma once
// UTF-8 helpers for text that counts, cuts and measures by character rather than by byte.
#include <cstddef>
#include <string>
#include <vector>

namespace eng {
namespace utf8 {

// The code points of the text; malformed bytes are skipped.
std::vector<char32_t> decode(const std::string& text);
// The UTF-8 form of the code points.
std::string encode(const std::vector<char32_t>& codePoints);
// Appends the UTF-8 form of one code point.
void append(std::string& out, char32_t codePoint);
// The number of characters in well-formed text.
size_t length(const std::string& text);
// The text cut after at most `maxCharacters` characters, never inside one.
std::string truncate(const std::string& text, size_t maxCharacters);
// Removes the last character; an empty text stays empty.
void popBack(std::string& text);

}  // namespace utf8
}  // namespace eng

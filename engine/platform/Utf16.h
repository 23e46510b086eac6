#pragma once
// UTF-8 <-> UTF-16, as Java strings hold text; broken input becomes U+FFFD instead of being passed on.
#include <string>

namespace eng {

// UTF-16 of UTF-8 text; an invalid, overlong or truncated sequence becomes one U+FFFD.
std::u16string utf16FromUtf8(const std::string& text);
// UTF-8 of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string utf8FromUtf16(const std::u16string& text);

}  // namespace eng

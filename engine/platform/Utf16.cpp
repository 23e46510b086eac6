/*
 * Converts text between the two encodings one code point at a time, putting a replacement
 * character where the input is malformed and carrying on after it. Surrogate pairs are built in
 * one direction and joined again in the other.
 */
#include "engine/platform/Utf16.h"

#include "engine/text/Utf8.h"

namespace eng {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Decodes the code point at text[i] and moves i past it.
char32_t decodeUtf8(const std::string& text, size_t& i) {
    unsigned char lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    // How many bytes follow the lead byte; shorter forms of a code point are refused below.
    int extra = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
    } else {
        // A stray continuation byte or an impossible lead byte uses up just itself.
        return kReplacement;
    }
    static const char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Keeps the payload bits of the lead byte: mask 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes.
    char32_t code = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it starts the next code point: E2 41 gives U+FFFD
        // and then "A".
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return kReplacement;
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // Catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    if (code < kSmallest[extra] || code > 0x10FFFF || isSurrogate(code)) return kReplacement;
    return code;
}
}  // namespace

std::u16string utf16FromUtf8(const std::string& text) {
    std::u16string out;
    // Enough for the whole result, as no sequence yields more units than it has bytes.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t code = decodeUtf8(text, i);
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            code -= 0x10000;
            // For U+1F600 the remainder is 0xF600, which splits into D83D and DE00.
            out += static_cast<char16_t>(0xD800 | (code >> 10));
            out += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
        }
    }
    return out;
}

std::string utf8FromUtf16(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        bool highSurrogate = unit >= 0xD800 && unit <= 0xDBFF;
        bool pairFollows = i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (highSurrogate && pairFollows) {
            // The increment skips the low half: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // U+1F600.
            utf8::append(out, 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else {
            utf8::append(out, isSurrogate(unit) ? kReplacement : unit);
        }
    }
    return out;
}

}  // namespace eng

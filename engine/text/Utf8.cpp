/*
 * Converts between UTF-8 bytes and code points, and cuts text at character boundaries. Decoding
 * checks a whole sequence before using it, while encoding builds the output one code point at a
 * time through append. Counting, truncating and removing the last character skip decoding: they
 * only tell continuation bytes from the rest, so they rely on well-formed input.
 */
#include "engine/text/Utf8.h"

namespace eng {
namespace utf8 {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Bytes of the sequence a lead byte starts; 0 for a byte that cannot lead.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong two-byte forms, so they count as bytes that cannot
    // lead.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}
}  // namespace

std::vector<char32_t> decode(const std::string& text) {
    std::vector<char32_t> codePoints;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t count = sequenceLength(lead);
        bool complete = count > 0 && i + count <= text.size();
        for (size_t k = 1; complete && k < count; ++k) {
            complete = isContinuation(static_cast<unsigned char>(text[i + k]));
        }
        if (!complete) {
            // Skipping one byte instead of the expected count keeps a valid character after a cut
            // sequence: E2 41 still yields 'A'.
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: for E2 82 AC, 0x7F >> 3 is 0x0F, which leaves 2,
        // and the two continuation bytes make it 0x20AC.
        char32_t cp = count == 1 ? lead : lead & (0x7F >> count);
        for (size_t k = 1; k < count; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Two-byte forms need no test here because sequenceLength already refuses their overlong
        // leads.
        bool overlong = (count == 3 && cp < 0x800) || (count == 4 && cp < 0x10000);
        bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
        if (!overlong && !surrogate && cp <= 0x10FFFF) codePoints.push_back(cp);
        i += count;
    }
    return codePoints;
}

void append(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    for (char32_t cp : codePoints) append(out, cp);
    return out;
}

size_t length(const std::string& text) {
    size_t count = 0;
    for (char c : text) count += isContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return count;
}

std::string truncate(const std::string& text, size_t maxCharacters) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
        // The cut waits for the lead byte of the first character over the limit, so the last kept
        // one retains its continuation bytes.
        if (seen == maxCharacters) return text.substr(0, i);
        ++seen;
    }
    return text;
}

void popBack(std::string& text) {
    while (!text.empty() && isContinuation(static_cast<unsigned char>(text.back()))) text.pop_back();
    // The loop has removed the continuation bytes; this takes the lead or ASCII byte before them.
    if (!text.empty()) text.pop_back();
}

}  // namespace utf8
}  // namespace eng

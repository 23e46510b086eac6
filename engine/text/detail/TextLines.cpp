/*
 * Turns a text into measured lines for one font. Each newline-separated paragraph is either taken
 * whole or, with a positive width limit, decoded and cut into segments that a Wrapper packs
 * greedily into lines. The Wrapper keeps the unfinished line between calls and appends finished
 * ones to the caller's vector, so finish must follow the last add or that line is lost.
 */
#include "engine/text/detail/TextLines.h"

#include <SDL_ttf.h>

#include "engine/text/Utf8.h"

namespace eng {
namespace detail {

namespace {

using CodePoints = std::vector<char32_t>;

bool isSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// Scripts written without spaces may break before and after any of their characters.
bool breaksAround(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Pieces that stay together on a line: a word with the spaces after it, or one ideograph with its spaces.
std::vector<CodePoints> segmentsOf(const CodePoints& paragraph) {
    std::vector<CodePoints> segments;
    size_t i = 0;
    while (i < paragraph.size()) {
        size_t start = i;
        if (breaksAround(paragraph[i])) {
            // The ideograph is taken unconditionally, so the loop always advances; a word ends
            // before the next one.
            ++i;
        } else {
            while (i < paragraph.size() && !isSpace(paragraph[i]) && !breaksAround(paragraph[i])) ++i;
        }
        while (i < paragraph.size() && isSpace(paragraph[i])) ++i;
        // "ab  cd" gives "ab  " and "cd"; spaces that open a paragraph form a segment of their
        // own.
        segments.emplace_back(paragraph.begin() + static_cast<long>(start), paragraph.begin() + static_cast<long>(i));
    }
    return segments;
}

CodePoints withoutTrailingSpaces(CodePoints text) {
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    return text;
}

class Wrapper {
public:
    Wrapper(TTF_Font* font, int maxWidth, std::vector<TextLine>& lines)
        : _font(font), _maxWidth(maxWidth), _lines(lines) {}

    void add(const CodePoints& segment) {
        CodePoints candidate = _line;
        candidate.insert(candidate.end(), segment.begin(), segment.end());
        // Trailing spaces are left out of the measurement, so they never push a word to the next
        // line, but they stay in the line in case another word follows.
        if (fits(withoutTrailingSpaces(candidate))) {
            _line = std::move(candidate);
            return;
        }
        // Spaces that open a paragraph give way to a word too wide for them.
        if (withoutTrailingSpaces(_line).empty()) {
            _line.clear();
        } else {
            emit();
        }
        if (fits(withoutTrailingSpaces(segment))) {
            _line = segment;
        } else {
            // The current line is empty here, and the last piece of the split word stays in it, so
            // the next segment can still join it.
            splitWord(segment);
        }
    }

    void finish() { emit(); }

private:
    // The whole candidate is measured as one string, since kerning can make it differ from the sum
    // of its parts.
    bool fits(const CodePoints& text) const { return lineWidth(_font, utf8::encode(text)) <= _maxWidth; }

    // A word wider than the line goes character by character; every line holds at least one.
    void splitWord(const CodePoints& word) {
        for (char32_t cp : word) {
            CodePoints candidate = _line;
            candidate.push_back(cp);
            // Without the empty check, a character wider than the limit would emit an empty line
            // before itself.
            if (!_line.empty() && !fits(withoutTrailingSpaces(candidate))) {
                emit();
                candidate = {cp};
            }
            _line = std::move(candidate);
        }
    }

    void emit() {
        std::string text = utf8::encode(withoutTrailingSpaces(_line));
        _lines.push_back(TextLine{text, lineWidth(_font, text)});
        _line.clear();
    }

    TTF_Font* _font;
    int _maxWidth;
    std::vector<TextLine>& _lines;
    CodePoints _line;
};

}  // namespace

int lineWidth(TTF_Font* font, const std::string& text) {
    int width = 0;
    // A failed measurement counts as width 0, which the wrapper treats as fitting.
    if (!text.empty() && TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) return 0;
    return width;
}

std::vector<TextLine> breakLines(TTF_Font* font, const std::string& text, int maxWidth) {
    std::vector<TextLine> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (maxWidth > 0) {
            Wrapper wrapper(font, maxWidth, lines);
            for (const CodePoints& segment : segmentsOf(utf8::decode(paragraph))) wrapper.add(segment);
            // This emits even when no segment was added, so a blank paragraph keeps its empty
            // line.
            wrapper.finish();
        } else {
            lines.push_back(TextLine{paragraph, lineWidth(font, paragraph)});
        }
        if (end == std::string::npos) break;
        // After a final newline, start equals the text size, which substr accepts: "a\n" gives "a"
        // and an empty line.
        start = end + 1;
    }
    return lines;
}

}  // namespace detail
}  // namespace eng

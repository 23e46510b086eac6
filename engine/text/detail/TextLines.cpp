#include "engine/text/detail/TextLines.h"

#include <SDL_ttf.h>
#include <linebreak.h>

#include "engine/text/Utf8.h"

namespace eng {
namespace detail {

namespace {

using CodePoints = std::vector<char32_t>;

bool isSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

bool within(char32_t cp, char32_t first, char32_t last) { return cp >= first && cp <= last; }

// Punctuation of the Latin, general and CJK blocks (ASCII, U+2000.., U+3000.., full-width forms), which ends a
// phrase in text written without spaces.
bool isPunctuation(char32_t cp) {
    return within(cp, 0x21, 0x2F) || within(cp, 0x3A, 0x40) || within(cp, 0x5B, 0x60) || within(cp, 0x7B, 0x7E) ||
           within(cp, 0x2000, 0x206F) || within(cp, 0x3001, 0x303F) || within(cp, 0xFF01, 0xFF0F) ||
           within(cp, 0xFF1A, 0xFF20) || within(cp, 0xFF3B, 0xFF40) || within(cp, 0xFF5B, 0xFF65);
}

// A word: what lies between two breaks at spaces, after punctuation or forced ones, with its trailing spaces;
// its parts lie between the breaks that the rules allow inside it.
struct Word {
    std::vector<CodePoints> parts;
    bool startsLine = false;
};

std::vector<Word> wordsOf(const CodePoints& paragraph) {
    static const bool initialised = (init_linebreak(), true);
    (void)initialised;
    std::vector<Word> words;
    if (paragraph.empty()) return words;
    std::vector<utf32_t> units(paragraph.begin(), paragraph.end());
    std::vector<char> breaks(units.size());
    set_linebreaks_utf32(units.data(), units.size(), nullptr, breaks.data());

    Word word;
    CodePoints part;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        part.push_back(paragraph[i]);
        bool last = i + 1 == paragraph.size();
        char rule = breaks[i];
        if (!last && rule != LINEBREAK_MUSTBREAK && rule != LINEBREAK_ALLOWBREAK) continue;
        word.parts.push_back(std::move(part));
        part.clear();
        bool betweenWords = last || rule == LINEBREAK_MUSTBREAK || isSpace(paragraph[i]) ||
                            isPunctuation(paragraph[i]) || isSpace(paragraph[i + 1]);
        if (!betweenWords) continue;
        words.push_back(std::move(word));
        word = Word{};
        word.startsLine = rule == LINEBREAK_MUSTBREAK;
    }
    return words;
}

CodePoints withoutTrailingSpaces(CodePoints text) {
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    return text;
}

class Wrapper {
public:
    Wrapper(TTF_Font* font, int maxWidth, std::vector<TextLine>& lines)
        : _font(font), _maxWidth(maxWidth), _lines(lines) {}

    void add(const Word& word) {
        if (word.startsLine) emit();
        CodePoints whole;
        for (const CodePoints& part : word.parts) whole.insert(whole.end(), part.begin(), part.end());
        if (append(whole)) return;
        if (fits(withoutTrailingSpaces(whole))) {
            _line = whole;
            return;
        }
        for (const CodePoints& part : word.parts) {
            if (append(part)) continue;
            if (fits(withoutTrailingSpaces(part))) {
                _line = part;
            } else {
                splitPart(part);
            }
        }
    }

    void finish() { emit(); }

private:
    bool fits(const CodePoints& text) const { return lineWidth(_font, utf8::encode(text)) <= _maxWidth; }

    // Adds the text to the line when it fits there; otherwise ends the line, which stays as it was.
    bool append(const CodePoints& text) {
        CodePoints candidate = _line;
        candidate.insert(candidate.end(), text.begin(), text.end());
        if (fits(withoutTrailingSpaces(candidate))) {
            _line = std::move(candidate);
            return true;
        }
        // Spaces that open a paragraph give way to a word too wide for them.
        if (withoutTrailingSpaces(_line).empty()) {
            _line.clear();
        } else {
            emit();
        }
        return false;
    }

    // A piece wider than the line goes character by character; every line holds at least one.
    void splitPart(const CodePoints& part) {
        for (char32_t cp : part) {
            CodePoints candidate = _line;
            candidate.push_back(cp);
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
            for (const Word& word : wordsOf(utf8::decode(paragraph))) wrapper.add(word);
            wrapper.finish();
        } else {
            lines.push_back(TextLine{paragraph, lineWidth(font, paragraph)});
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace detail
}  // namespace eng

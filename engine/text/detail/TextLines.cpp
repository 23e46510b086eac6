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

bool isHiragana(char32_t cp) { return within(cp, 0x3041, 0x309F); }

bool isKanjiOrKatakana(char32_t cp) {
    return within(cp, 0x30A0, 0x30FF) || within(cp, 0x3400, 0x4DBF) || within(cp, 0x4E00, 0x9FFF) ||
           within(cp, 0xF900, 0xFAFF);
}

// How readily a line breaks before a character, best first. Japanese phrases end in kana (particles,
// endings) and the next one mostly opens with a kanji or katakana word, so that is where a phrase too long
// for a line breaks first.
enum Level { kBetweenWords, kBetweenPhrases, kWithinWord, kNoBreak, kForced };

std::vector<Level> breakLevels(const CodePoints& paragraph) {
    static const bool initialised = (init_linebreak(), true);
    (void)initialised;
    std::vector<Level> levels(paragraph.size(), kNoBreak);
    if (paragraph.empty()) return levels;
    std::vector<utf32_t> units(paragraph.begin(), paragraph.end());
    std::vector<char> rules(units.size());
    set_linebreaks_utf32(units.data(), units.size(), nullptr, rules.data());
    // rules[i] tells whether a line may end after character i; levels[i] is for the break before it.
    for (size_t i = 1; i < paragraph.size(); ++i) {
        char32_t before = paragraph[i - 1];
        char32_t after = paragraph[i];
        if (rules[i - 1] == LINEBREAK_MUSTBREAK) {
            levels[i] = kForced;
        } else if (rules[i - 1] != LINEBREAK_ALLOWBREAK) {
            levels[i] = kNoBreak;
        } else if (isSpace(before) || isPunctuation(before) || isSpace(after)) {
            levels[i] = kBetweenWords;
        } else if (isHiragana(before) && isKanjiOrKatakana(after)) {
            levels[i] = kBetweenPhrases;
        } else {
            levels[i] = kWithinWord;
        }
    }
    return levels;
}

CodePoints withoutTrailingSpaces(CodePoints text) {
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    return text;
}

class Wrapper {
public:
    Wrapper(TTF_Font* font, int maxWidth, std::vector<TextLine>& lines)
        : _font(font), _maxWidth(maxWidth), _lines(lines) {}

    void addParagraph(const CodePoints& paragraph) {
        _text = &paragraph;
        _levels = breakLevels(paragraph);
        size_t start = 0;
        for (size_t i = 1; i <= paragraph.size(); ++i) {
            if (i < paragraph.size() && _levels[i] != kForced) continue;
            place(start, i, kBetweenWords);
            if (i < paragraph.size()) emit();
            start = i;
        }
        emit();
    }

private:
    // Places the text from..to as pieces cut where breaks are as good as `level`, each piece that is too
    // wide alone cut again at the next level, and at last character by character.
    void place(size_t from, size_t to, int level) {
        size_t start = from;
        for (size_t i = from + 1; i <= to; ++i) {
            if (i < to && _levels[i] > level) continue;
            CodePoints piece(_text->begin() + static_cast<long>(start), _text->begin() + static_cast<long>(i));
            if (!append(piece)) {
                if (fits(withoutTrailingSpaces(piece))) {
                    _line = piece;
                } else if (level < kWithinWord) {
                    place(start, i, level + 1);
                } else {
                    splitCharacters(piece);
                }
            }
            start = i;
        }
    }

    // The whole candidate is measured as one string, since kerning can make it differ from the sum
    // of its parts.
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
    void splitCharacters(const CodePoints& piece) {
        for (char32_t cp : piece) {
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
    const CodePoints* _text = nullptr;
    std::vector<Level> _levels;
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
            Wrapper(font, maxWidth, lines).addParagraph(utf8::decode(paragraph));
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

/*
 * Finds an installed font file that can show a given text. faceFor() decodes the text, guesses a
 * language from its characters, gets fontconfig's sorted list for family, language and weight, and
 * takes the font that covers the most characters. The lists, like the answers of isBold(), are
 * kept for the life of the process, so fonts installed later do not show up in a list already
 * made.
 */
#include "engine/text/SystemFont.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/text/Utf8.h"

namespace eng {

namespace {

bool within(char32_t cp, char32_t first, char32_t last) { return cp >= first && cp <= last; }

// The language the text's script suggests, so that fontconfig picks, say, Japanese rather than Chinese
// shapes for the same ideographs.
std::string languageOf(const std::vector<char32_t>& codePoints) {
    // Kana or Hangul settles the language at once, while ideographs only set a flag, since
    // Japanese text mixes them with kana: two ideographs followed by one kana give "ja", the
    // ideographs alone "zh-cn". Ideographs outrank Cyrillic.
    bool han = false;
    bool cyrillic = false;
    for (char32_t cp : codePoints) {
        if (within(cp, 0x3040, 0x30FF) || within(cp, 0x31F0, 0x31FF) || within(cp, 0xFF66, 0xFF9F)) return "ja";
        if (within(cp, 0x1100, 0x11FF) || within(cp, 0x3130, 0x318F) || within(cp, 0xAC00, 0xD7AF)) return "ko";
        han = han || within(cp, 0x3400, 0x4DBF) || within(cp, 0x4E00, 0x9FFF) || within(cp, 0xF900, 0xFAFF);
        cyrillic = cyrillic || within(cp, 0x0400, 0x04FF);
    }
    if (han) return "zh-cn";
    return cyrillic ? "ru" : "";
}

struct FontSetDeleter {
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};

// Installed fonts best first for a family, language and weight; fontconfig is asked once per choice.
FcFontSet* sortedFonts(const std::string& family, const std::string& language, bool bold) {
    // The map owns the sets; callers borrow the pointer and must not destroy it.
    static std::map<std::tuple<std::string, std::string, bool>, std::unique_ptr<FcFontSet, FontSetDeleter>> sorted;
    auto key = std::make_tuple(family, language, bold);
    auto found = sorted.find(key);
    if (found != sorted.end()) return found->second.get();
    if (!FcInit()) return nullptr;

    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!language.empty()) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Both substitutions must come before FcFontSort, which expects a pattern already completed by
    // the configuration's rules and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    FcPatternDestroy(pattern);
    // An empty set is turned into null, and the null is stored too, so a fruitless choice is not
    // asked again.
    if (fonts != nullptr && fonts->nfont == 0) {
        FcFontSetDestroy(fonts);
        fonts = nullptr;
    }
    sorted.emplace(key, std::unique_ptr<FcFontSet, FontSetDeleter>(fonts));
    return fonts;
}

// Counts repeats each time they occur, so a frequent character weighs more; a font without a
// character set counts as 0.
size_t coveredCount(FcPattern* font, const std::vector<char32_t>& codePoints) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) return 0;
    size_t covered = 0;
    for (char32_t cp : codePoints) covered += FcCharSetHasChar(charset, cp) ? 1 : 0;
    return covered;
}

}  // namespace

std::optional<SystemFont::Face> SystemFont::faceFor(const std::string& familyName, const std::string& text,
                                                    bool bold) {
    std::vector<char32_t> codePoints = utf8::decode(text);
    std::string family = familyName.empty() || familyName == kDefaultName ? "sans-serif" : familyName;
    FcFontSet* fonts = sortedFonts(family, languageOf(codePoints), bold);
    if (fonts == nullptr) return std::nullopt;

    std::optional<Face> best;
    size_t bestCovered = 0;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        size_t covered = coveredCount(fonts->fonts[i], codePoints);
        // Only a strictly better count replaces the earlier font, so ties follow fontconfig's
        // order: counts of 7, 7 and 10 for ten characters pick the third. The first font with a
        // file is taken even at 0, so text that no font covers still gets a face.
        if (best && covered <= bestCovered) continue;
        // Stays 0 when the pattern names no index; a value of 0x20001 is cut to face 1.
        int index = 0;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        // The upper bits name an instance of a variable font; the face is in the lower ones.
        best = Face{reinterpret_cast<const char*>(file), index & 0xFFFF};
        bestCovered = covered;
        if (covered == codePoints.size()) break;
    }
    return best;
}

// Judges a file by its first face, with semi-bold and heavier counting as bold. A file fontconfig
// cannot read is remembered as not bold.
bool SystemFont::isBold(const std::string& path) {
    static std::map<std::string, bool> known;
    auto found = known.find(path);
    if (found != known.end()) return found->second;
    bool bold = false;
    int faces = 0;
    if (FcInit()) {
        if (FcPattern* face = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &faces)) {
            int weight = FC_WEIGHT_REGULAR;
            FcPatternGetInteger(face, FC_WEIGHT, 0, &weight);
            bold = weight >= FC_WEIGHT_DEMIBOLD;
            FcPatternDestroy(face);
        }
    }
    known.emplace(path, bold);
    return bold;
}

}  // namespace eng

#if defined(__SANITIZE_ADDRESS__)
// fontconfig 2.14 loses a block while it parses its configuration; that is no leak of ours to report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

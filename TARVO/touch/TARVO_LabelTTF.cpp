/*
 * Builds text labels either from a bundled font file or from the device's system font, chosen by
 * the device language when the label is created. The shorter create overloads pass defaults down
 * to the longest one, which picks the font, initialises the label, and only then applies
 * dimensions and shadow. Corrections for particular fonts are looked up by file name during
 * initialisation and scale with the text size. The free functions expose the same language test to
 * callers.
 */
#include "TARVO/touch/TARVO_LabelTTF.h"

#include <cstring>

#include "engine/base/Create.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/resources/FileUtils.h"
#include "engine/text/SystemFont.h"

namespace {

constexpr float kMontserratSizeFactor = 0.96f;
const eng::Color4B kShadowColor(0, 0, 0, 100);
const eng::Size kShadowOffset(-2, -2);

// Both names must be non-null, as strcmp requires. The match is exact, so a name with different
// case or a folder prefix gets no correction.
bool isFont(const char* fontName, const char* expected) { return std::strcmp(fontName, expected) == 0; }

// Fonts whose lines stand too far apart at the engine's spacing; 0 keeps it.
float lineSpacingFactor(const char* fontName) {
    if (isFont(fontName, "ChalkboardSE.ttf")) return -0.3f;
    if (isFont(fontName, "Nexa-Heavy.ttf")) return -0.15f;
    return 0;
}

// Bytes outside a to z pass through unchanged, which keeps multi-byte UTF-8 characters intact when
// a string is converted byte by byte.
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool isSystemFontLanguage() {
    switch (eng::DeviceLanguage::current()) {
        case eng::Language::Chinese:
        case eng::Language::Russian:
        case eng::Language::Korean:
        case eng::Language::Japanese: return true;
        default: return false;
    }
}

const char* customFont(const _csFont& font) { return isSystemFontLanguage() ? font.fontNameAlt : font.fontName; }

// This is a share of the text size, not a distance, whereas a label's getVerticalOffset is already
// multiplied by its size.
float customVOffset(const _csFont& font) { return isSystemFontLanguage() ? font.vOffsetAlt : font.vOffset; }

TARVO_LabelTTF::TARVO_LabelTTF(HAlignment hAlignment, VAlignment vAlignment) : eng::Label(hAlignment, vAlignment) {}

TARVO_LabelTTF* TARVO_LabelTTF::create(const std::string& text, const _csFont& font, float size, bool shadow) {
    return create(text, font, size, shadow, eng::Size(), HAlignment::kCenter);
}

TARVO_LabelTTF* TARVO_LabelTTF::create(const std::string& text, const _csFont& font, float size, bool shadow,
                                       const eng::Size& dimensions, HAlignment hAlignment) {
    return create(text, font, size, shadow, dimensions, hAlignment, VAlignment::kTop, false);
}

TARVO_LabelTTF* TARVO_LabelTTF::create(const std::string& text, const _csFont& font, float size, bool shadow,
                                       const eng::Size& dimensions, HAlignment hAlignment, VAlignment) {
    return create(text, font, size, shadow, dimensions, hAlignment, VAlignment::kTop, false);
}

TARVO_LabelTTF* TARVO_LabelTTF::create(const std::string& text, const _csFont& font, float size, bool shadow,
                                       const eng::Size& dimensions, HAlignment hAlignment,
                                       VAlignment vAlignment, bool systemFontForArabic) {
    // The flag matters only on an Arabic device; the shorter overloads pass false, so Arabic there
    // uses the font file.
    bool systemFont = isSystemFontLanguage() ||
                      (systemFontForArabic && eng::DeviceLanguage::current() == eng::Language::Arabic);
    auto* made = new TARVO_LabelTTF(hAlignment, vAlignment);
    TARVO_LabelTTF* label = eng::autoreleaseIfInitialised(made, made->initWithFont(text, font, size, systemFont));
    if (label == nullptr) return nullptr;
    label->setDimensions(dimensions);
    if (shadow) label->enableShadow(kShadowColor, kShadowOffset, 0);
    return label;
}

bool TARVO_LabelTTF::initWithFont(const std::string& text, const _csFont& font, float size, bool systemFont) {
    if (systemFont) {
        // The device's font keeps the weight the design's face has.
        setSystemFontBold(eng::SystemFont::isBold(eng::FileUtils::getInstance()->fullPathForFilename(font.fontName)));
        return initWithSystemFont(text, eng::SystemFont::kDefaultName, size);
    }
    // The reduction comes first so that loading, offset and spacing share one size: 50 becomes 48,
    // and a vOffset of 0.1 then gives 4.8.
    if (isFont(font.fontName, "Montserrat-Bold.ttf")) size *= kMontserratSizeFactor;
    if (!initWithTTF(text, font.fontName, size)) return false;
    // The system-font branch has returned by now, leaving its offset at 0.
    _verticalOffset = size * font.vOffset;
    float spacing = lineSpacingFactor(font.fontName);
    // The spacing is negative and pulls lines together: ChalkboardSE.ttf at size 40 gets -12.
    if (spacing != 0) setLineSpacing(size * spacing);
    return true;
}

void TARVO_LabelTTF::toUpper() { changeCase(upperAscii); }

void TARVO_LabelTTF::toLower() { changeCase(lowerAscii); }

void TARVO_LabelTTF::changeCase(char (*convert)(char)) {
    if (isSystemFontLanguage()) return;
    std::string text = getString();
    for (char& c : text) c = convert(c);
    setString(text);
}

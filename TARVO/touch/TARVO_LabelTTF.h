#pragma once
// The framework's text label: a TrueType label with the app's per-font vertical offset, size and spacing
// corrections and standard shadow, shown in the device's system font in the languages the fonts lack.
#include <string>

#include "TARVO/touch/_csFont.h"
#include "engine/text/Label.h"

class TARVO_LabelTTF : public eng::Label {
public:
    // Centred horizontally, top-aligned, unlimited in size; null when the font cannot be loaded.
    static TARVO_LabelTTF* create(const std::string& text, const _csFont& font, float size, bool shadow);
    // Wrapped to the dimensions (0: unlimited), top-aligned.
    static TARVO_LabelTTF* create(const std::string& text, const _csFont& font, float size, bool shadow,
                                  const eng::Size& dimensions, HAlignment hAlignment);
    // The same: the vertical alignment is not used, the label stays top-aligned.
    static TARVO_LabelTTF* create(const std::string& text, const _csFont& font, float size, bool shadow,
                                  const eng::Size& dimensions, HAlignment hAlignment, VAlignment vAlignment);
    // The same; with systemFontForArabic, Arabic is also shown in the system font.
    static TARVO_LabelTTF* create(const std::string& text, const _csFont& font, float size, bool shadow,
                                  const eng::Size& dimensions, HAlignment hAlignment, VAlignment vAlignment,
                                  bool systemFontForArabic);

    // ASCII letters to upper or lower case; accented letters and system-font texts stay as they are.
    void toUpper();
    void toLower();

    // What callers add to a y position to centre the text optically; 0 in the system font.
    float getVerticalOffset() const { return _verticalOffset; }

private:
    TARVO_LabelTTF(HAlignment hAlignment, VAlignment vAlignment);
    bool initWithFont(const std::string& text, const _csFont& font, float size, bool systemFont);
    void changeCase(char (*convert)(char));

    float _verticalOffset = 0;
};

// Whether the device language is shown in the system font (Chinese, Russian, Korean, Japanese).
bool isSystemFontLanguage();
// The font file, or its vertical offset factor, that applies in the device language.
const char* customFont(const _csFont& font);
float customVOffset(const _csFont& font);

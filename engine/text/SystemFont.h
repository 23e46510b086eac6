#pragma once
// Finds an installed font file, through fontconfig, that shows a given text: the way to scripts the app's fonts lack.
#include <optional>
#include <string>

namespace eng {

class SystemFont {
public:
    // The family name that stands for the device's default font.
    static constexpr const char* kDefaultName = "dummy";

    // One face of an installed font file.
    struct Face {
        std::string path;
        int index = 0;
    };

    // The installed face that shows the most characters of the text, preferring the named family (the default
    // sans-serif for kDefaultName or an empty name), the text's language and a bold or a regular weight; empty
    // when fontconfig has no font.
    static std::optional<Face> faceFor(const std::string& familyName, const std::string& text, bool bold = false);
    // Whether the font file's first face is semi-bold or heavier; false when fontconfig cannot read it.
    static bool isBold(const std::string& path);
};

}  // namespace eng

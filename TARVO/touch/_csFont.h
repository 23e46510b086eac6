#pragma once
// The font description handed to every text label: a font file with its vertical offset factor, and the
// pair used instead in the languages shown in the device's system font.

struct _csFont {
    const char* fontName;  // TrueType file of most languages
    float vOffset;         // times the font size: the label's vertical offset
    const char* fontNameAlt;
    float vOffsetAlt;
};

// The font records the app's screens use.
inline constexpr _csFont kFontTrebuchetBold{"Trebuchet MS Bold.ttf", 0.05f, "Trebuchet MS Bold.ttf", 0.05f};
inline constexpr _csFont kFontTrebuchet{"Trebuchet MS.ttf", 0.05f, "Trebuchet MS.ttf", 0.05f};
inline constexpr _csFont kFontLuckiestGuy{"LuckiestGuy.ttf", -0.1f, "LuckiestGuy.ttf", -0.1f};
// LuckiestGuy for titles, Trebuchet where the system font takes over.
inline constexpr _csFont kFontLuckiestGuyTitle{"LuckiestGuy.ttf", -0.1f, "Trebuchet MS Bold.ttf", 0.05f};
inline constexpr _csFont kFontMontserratBold{"Montserrat-Bold.ttf", 0.05f, "Trebuchet MS Bold.ttf", 0.05f};
inline constexpr _csFont kFontChunq{"Chunq.ttf", 0.05f, "Chung", 0.05f};
inline constexpr _csFont kFontOrvanic{"orvanic-2.ttf", 0.05f, "TrebuchetMS-Bold", 0.05f};

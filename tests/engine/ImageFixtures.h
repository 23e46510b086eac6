#pragma once
// Small pictures for image and drawing tests, written by hand so that every PNG colour type can be made.
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// PNG colour types with their numbers in the format.
enum class PngColour : uint8_t { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

// The bytes of an 8-bit PNG: `samples` holds the rows top-down with the colour type's channels
// (one palette index for kPalette); `paletteRgb` and the optional `paletteAlpha` (tRNS) go with kPalette.
std::vector<uint8_t> encodePng(int width, int height, PngColour colour, const std::vector<uint8_t>& samples,
                               const std::vector<uint8_t>& paletteRgb = {},
                               const std::vector<uint8_t>& paletteAlpha = {});

// A fresh folder named after the running test, so that tests run in parallel processes never share one.
std::string scratchDirForThisTest();

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// Colours of the quadrant picture: top-left red, top-right green, bottom-left blue, bottom-right yellow.
inline constexpr uint8_t kQuadrantColours[4][4] = {
    {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
// Index into kQuadrantColours of a picture pixel (column x, row y from the top) of a side x side picture.
int quadrantAt(int x, int y, int side);
// RGBA pixels of a side x side quadrant picture.
std::vector<uint8_t> quadrantPicture(int side);

// Writes an RGBA PNG file of the pixels (rows top-down) and returns its path.
std::string writeRgbaPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace testing_support

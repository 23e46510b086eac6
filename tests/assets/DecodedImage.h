#pragma once
// A picture of build/assets decoded with SDL2_image into RGBA bytes, for checks on its pixels.
#include <cstdint>
#include <string>
#include <vector>

namespace asset_checks {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // 4 bytes a pixel, rows top-down

    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// Decodes file; false when it is missing or not a picture.
bool decodeImage(const std::string& file, DecodedImage& out);

// Absolute path of an asset name in the built asset folder.
std::string builtAsset(const std::string& name);

}  // namespace asset_checks

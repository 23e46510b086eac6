#pragma once
// An RGBA picture in memory, 8 bits a channel, straight (not premultiplied) alpha, rows top-down.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Rgba fill = {});

    int width() const { return _width; }
    int height() const { return _height; }
    Rgba& at(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Rgba& at(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    // Writes PNG (RGBA, or RGB when withAlpha is false) or JPEG by the extension of path.
    bool save(const std::string& path, bool withAlpha, std::string& error) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Rgba> _pixels;
};

}  // namespace assetgen

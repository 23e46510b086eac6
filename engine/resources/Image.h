#pragma once
// A decoded picture in memory: rows top-down, RGB (3 bytes a pixel) or RGBA (4 bytes) with straight alpha.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Ref.h"

namespace eng {

class Image : public Ref {
public:
    Image() = default;

    // Decodes a PNG or JPEG file found through FileUtils; false leaves the image empty. For a picture only ever
    // drawn at drawnWidth x drawnHeight (0: its own size), a JPEG is decoded at the smallest of libjpeg's scales
    // (1/8 to 1) that still covers it, and a picture then still twice as large or more is averaged down by the
    // largest whole factor that keeps it covered.
    bool initWithImageFile(const std::string& fileName, int drawnWidth = 0, int drawnHeight = 0);
    // Decodes PNG or JPEG bytes as above; palette and grey pictures are expanded to RGB or RGBA.
    bool initWithImageData(const uint8_t* data, size_t length, int drawnWidth = 0, int drawnHeight = 0);
    // Copies raw pixels (rows top-down, 3 or 4 bytes a pixel); false when the length is too short.
    bool initWithRawData(const uint8_t* data, size_t length, int width, int height, bool hasAlpha);

    // Writes a PNG (".png") or JPEG (".jpg", ".jpeg", no alpha) chosen by the extension.
    bool saveToFile(const std::string& path) const;

    // Null when the image holds no picture.
    uint8_t* getData() { return _data.get(); }
    const uint8_t* getData() const { return _data.get(); }
    size_t getDataLen() const { return _dataLen; }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool hasAlpha() const { return _hasAlpha; }
    int getBytesPerPixel() const { return _hasAlpha ? 4 : 3; }
    bool isEmpty() const { return _data == nullptr; }

private:
    void clear();

    std::unique_ptr<uint8_t[]> _data;
    size_t _dataLen = 0;
    int _width = 0;
    int _height = 0;
    bool _hasAlpha = false;
};

}  // namespace eng

#pragma once
// PNG and JPEG decoders that write straight into the one buffer the picture keeps.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace eng::detail {

// Rows top-down, 3 bytes a pixel without alpha, 4 with (straight alpha).
struct DecodedPixels {
    std::unique_ptr<uint8_t[]> data;
    size_t length = 0;
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
};

bool isPng(const uint8_t* data, size_t length);
bool isJpeg(const uint8_t* data, size_t length);

// The width and height the header declares, read without decoding; false when it is unreadable.
bool readPngHeader(const uint8_t* data, size_t length, uint32_t& width, uint32_t& height);
bool readJpegHeader(const uint8_t* data, size_t length, uint32_t& width, uint32_t& height);

// Palette, grey and 16-bit pictures come out as 8-bit RGB, or RGBA when the file carries transparency.
bool decodePng(const uint8_t* data, size_t length, DecodedPixels& out);
// Decodes at the smallest of libjpeg's scales (1/8 to 1) that still covers drawnWidth x drawnHeight;
// a side of 0 asks for the full size.
bool decodeJpeg(const uint8_t* data, size_t length, int drawnWidth, int drawnHeight, DecodedPixels& out);
// Averages each f x f block into one pixel, f the largest whole factor that keeps drawnWidth x drawnHeight
// covered; a picture less than twice the drawn size (or a side of 0) stays as it is, and so does one whose
// smaller copy memory cannot hold.
void shrinkToCover(DecodedPixels& pixels, int drawnWidth, int drawnHeight);

}  // namespace eng::detail

/*
 * Turns PNG and JPEG bytes into tightly packed 8-bit RGB or RGBA rows, and can read the declared
 * size alone. Both libraries report a fatal error through a callback that must not return, so each
 * error jumps back to the setjmp of the inner function (readPng, readJpeg and their header twins),
 * which then returns false. The outer functions own the library structs and the vectors, and
 * release them after success and failure alike. A decode that fails hands back an empty
 * DecodedPixels.
 */
#include "engine/resources/detail/PictureDecoders.h"

// jpeglib.h uses FILE without including its header.
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

namespace eng::detail {

namespace {

// Refuses sides of zero or less before the product is used. A failed allocation gives false
// instead of an exception, so callers still reach the code that destroys their decoder.
bool allocate(DecodedPixels& out, int width, int height, bool hasAlpha) {
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (width <= 0 || height <= 0) return false;
    out.length = pixels * (hasAlpha ? 4 : 3);
    // Left uninitialised: the decoder writes every byte.
    out.data.reset(new (std::nothrow) uint8_t[out.length]);
    out.width = width;
    out.height = height;
    out.hasAlpha = hasAlpha;
    return out.data != nullptr;
}

// A read position over bytes owned by the caller; offset never passes length, which readPngBytes
// relies on.
struct PngSource {
    const uint8_t* data;
    size_t length;
    size_t offset;
};

void readPngBytes(png_structp png, png_bytep into, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // Compared with what is left, since offset + count could wrap round. With length 100 and
    // offset 90, a request for 16 bytes exceeds the 10 left and ends the decode; png_error does
    // not come back.
    if (count > source->length - source->offset) png_error(png, "truncated");
    std::memcpy(into, source->data + source->offset, count);
    source->offset += count;
}

void leavePng(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietPngWarning(png_structp, png_const_charp) {}

// A palette whose transparency entries are all opaque carries no real alpha.
bool pngHasTransparency(png_structp png, png_infop info) {
    if (!png_get_valid(png, info, PNG_INFO_tRNS)) return false;
    // Outside palettes, tRNS names a single colour or grey level to be treated as transparent, so
    // its presence alone calls for an alpha channel.
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) return true;
    png_bytep alphas = nullptr;
    int count = 0;
    png_get_tRNS(png, info, &alphas, &count, nullptr);
    // The chunk may list fewer entries than the palette has; those it leaves out are opaque and
    // need no look.
    return std::any_of(alphas, alphas + count, [](png_byte a) { return a != 255; });
}

// Holds no object with a destructor between setjmp and the last libpng call, so the long jump of an error
// skips nothing.
bool readPng(png_structp png, png_infop info, PngSource& source, DecodedPixels& out, std::vector<png_bytep>& rows) {
    // Has to come before the libpng calls below, since an error in them jumps to this point.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &source, readPngBytes);
    png_read_info(png, info);
    // The file's own colour type and transparency are asked for here because png_read_update_info
    // later rewrites info to describe the converted output.
    const int colourType = png_get_color_type(png, info);
    const bool transparency = pngHasTransparency(png, info);
    const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || transparency;
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_expand_gray_1_2_4_to_8(png);
        png_set_gray_to_rgb(png);
    }
    if (transparency) {
        png_set_tRNS_to_alpha(png);
    } else if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        // Expanding a palette brings its transparency entries along; all opaque, they are dropped again.
        png_set_strip_alpha(png);
    }
    // Reduces 16-bit samples to 8 bits, as the row size below allows one byte per channel.
    png_set_strip_16(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    // rowBytes is derived from alpha, so a channel count that disagreed with it would have libpng
    // write past the rows; such a picture is refused.
    if (png_get_channels(png, info) != (alpha ? 4 : 3) || !allocate(out, width, height, alpha)) return false;
    rows.resize(static_cast<size_t>(height));
    const size_t rowBytes = static_cast<size_t>(width) * (alpha ? 4 : 3);
    for (int row = 0; row < height; ++row) rows[row] = out.data.get() + row * rowBytes;
    png_read_image(png, rows.data());
    // Reads the chunks after the pixels too, so a file cut off behind its image data also fails.
    png_read_end(png, nullptr);
    return true;
}

// The manager must stay the first member: libjpeg hands back only a pointer to it, and leaveJpeg
// casts that to the whole struct to reach the jump buffer.
struct JpegErrors {
    jpeg_error_mgr manager;
    jmp_buf jump;
};

void leaveJpeg(j_common_ptr common) { std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->jump, 1); }
void quietJpegMessage(j_common_ptr) {}

// The smallest scale n/8 at which the picture still covers the drawn size.
unsigned jpegEighths(const jpeg_decompress_struct& jpeg, int drawnWidth, int drawnHeight) {
    if (drawnWidth <= 0 || drawnHeight <= 0) return 8;
    // For a 1000 x 800 picture drawn at 300 x 200, 1/8 gives 125 x 100 and 2/8 gives 250 x 200,
    // still too narrow; 3/8 gives 375 x 300 and is chosen.
    for (unsigned eighths = 1; eighths < 8; ++eighths) {
        // libjpeg rounds scaled sides up.
        const unsigned long width = (jpeg.image_width * eighths + 7) / 8;
        const unsigned long height = (jpeg.image_height * eighths + 7) / 8;
        if (width >= static_cast<unsigned long>(drawnWidth) && height >= static_cast<unsigned long>(drawnHeight)) {
            return eighths;
        }
    }
    // Also reached when the drawn size exceeds the picture, which is then decoded at its own size
    // and not enlarged.
    return 8;
}

// Adobe writes CMYK inverted, as almost every CMYK JPEG is; the ink is folded into plain RGB.
void cmykRowToRgb(const uint8_t* cmyk, uint8_t* rgb, unsigned width) {
    for (unsigned x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        // Inverted ink means 255 is none, so each channel is simply dimmed by k: 200 with k 128
        // gives 200 * 128 / 255 = 100. The product never exceeds 255 * 255, so the result fits a
        // byte.
        const unsigned k = cmyk[3];
        rgb[0] = static_cast<uint8_t>(cmyk[0] * k / 255);
        rgb[1] = static_cast<uint8_t>(cmyk[1] * k / 255);
        rgb[2] = static_cast<uint8_t>(cmyk[2] * k / 255);
    }
}

// As readPng: nothing with a destructor lives across the jump; `cmykRow` is owned by the caller.
bool readJpeg(jpeg_decompress_struct& jpeg, JpegErrors& errors, const uint8_t* data, size_t length, int drawnWidth,
              int drawnHeight, DecodedPixels& out, std::vector<uint8_t>& cmykRow) {
    if (setjmp(errors.jump)) return false;
    jpeg_mem_src(&jpeg, data, static_cast<unsigned long>(length));
    if (jpeg_read_header(&jpeg, TRUE) != JPEG_HEADER_OK) return false;
    // libjpeg turns YCCK into CMYK but neither of them into RGB, so those two are read as CMYK and
    // folded row by row.
    const bool cmyk = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
    jpeg.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // The scale and output colour space must be set between reading the header and
    // jpeg_start_decompress, which fixes output_width and output_height from them.
    jpeg.scale_num = jpegEighths(jpeg, drawnWidth, drawnHeight);
    jpeg.scale_denom = 8;
    jpeg_start_decompress(&jpeg);
    if (!allocate(out, static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height), false)) {
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(jpeg.output_width) * 3;
    if (cmyk) cmykRow.resize(static_cast<size_t>(jpeg.output_width) * 4);
    while (jpeg.output_scanline < jpeg.output_height) {
        // output_scanline moves on with each row read, so the target is worked out before the read
        // and still names the right row for the CMYK conversion after it.
        uint8_t* row = out.data.get() + jpeg.output_scanline * rowBytes;
        JSAMPROW target = cmyk ? cmykRow.data() : row;
        if (jpeg_read_scanlines(&jpeg, &target, 1) != 1) return false;
        if (cmyk) cmykRowToRgb(cmykRow.data(), row, jpeg.output_width);
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

// As readPng, for the header alone.
bool readPngInfo(png_structp png, png_infop info, PngSource& source) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &source, readPngBytes);
    png_read_info(png, info);
    return true;
}

bool readJpegInfo(jpeg_decompress_struct& jpeg, JpegErrors& errors, const uint8_t* data, size_t length) {
    if (setjmp(errors.jump)) return false;
    jpeg_mem_src(&jpeg, data, static_cast<unsigned long>(length));
    return jpeg_read_header(&jpeg, TRUE) == JPEG_HEADER_OK;
}

// Must run before jpeg_create_decompress, which keeps the err pointer it finds. jpeg_std_error
// fills in the defaults first, as it would overwrite the two handlers. The errors struct has to
// outlive jpeg.
void quietJpegErrors(jpeg_decompress_struct& jpeg, JpegErrors& errors) {
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveJpeg;
    errors.manager.output_message = quietJpegMessage;
}

}  // namespace

// The length is tested first so that the signature check never reads past the end of short input.
bool isPng(const uint8_t* data, size_t length) { return length >= 8 && png_sig_cmp(data, 0, 8) == 0; }

bool isJpeg(const uint8_t* data, size_t length) {
    return length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// Width and height are written only on success.
bool readPngHeader(const uint8_t* data, size_t length, uint32_t& width, uint32_t& height) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leavePng, quietPngWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    PngSource source{data, length, 0};
    const bool read = info != nullptr && readPngInfo(png, info, source);
    if (read) {
        width = png_get_image_width(png, info);
        height = png_get_image_height(png, info);
    }
    // libpng takes a null info pointer here, so this one call also cleans up when the info struct
    // could not be created.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return read;
}

bool readJpegHeader(const uint8_t* data, size_t length, uint32_t& width, uint32_t& height) {
    jpeg_decompress_struct jpeg;
    JpegErrors errors;
    quietJpegErrors(jpeg, errors);
    jpeg_create_decompress(&jpeg);
    const bool read = readJpegInfo(jpeg, errors, data, length);
    if (read) {
        // The size in the file, untouched by any scale, unlike the output_width that readJpeg
        // uses.
        width = jpeg.image_width;
        height = jpeg.image_height;
    }
    jpeg_destroy_decompress(&jpeg);
    return read;
}

bool decodePng(const uint8_t* data, size_t length, DecodedPixels& out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leavePng, quietPngWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    PngSource source{data, length, 0};
    std::vector<png_bytep> rows;
    const bool decoded = info != nullptr && readPng(png, info, source, out, rows);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    // An error midway leaves a buffer with rows never written, so it is dropped whole.
    if (!decoded) out = DecodedPixels();
    return decoded;
}

bool decodeJpeg(const uint8_t* data, size_t length, int drawnWidth, int drawnHeight, DecodedPixels& out) {
    jpeg_decompress_struct jpeg;
    JpegErrors errors;
    quietJpegErrors(jpeg, errors);
    jpeg_create_decompress(&jpeg);
    // Declared out here so that a jump inside readJpeg cannot skip its destructor.
    std::vector<uint8_t> cmykRow;
    const bool decoded = readJpeg(jpeg, errors, data, length, drawnWidth, drawnHeight, out, cmykRow);
    jpeg_destroy_decompress(&jpeg);
    if (!decoded) out = DecodedPixels();
    return decoded;
}

// Averages square blocks of factor x factor pixels into one. The smaller of the two ratios is used
// so that both sides still cover: 1000 x 500 drawn at 200 x 200 gives min(5, 2) = 2 and a picture
// of 500 x 250. Columns and rows that do not fill a block are left out, so a width of 1001 also
// gives 500.
void shrinkToCover(DecodedPixels& pixels, int drawnWidth, int drawnHeight) {
    if (drawnWidth <= 0 || drawnHeight <= 0) return;
    const int factor = std::min(pixels.width / drawnWidth, pixels.height / drawnHeight);
    if (factor < 2) return;
    DecodedPixels smaller;
    // When memory runs out the picture stays at its larger size, which is still valid to draw.
    if (!allocate(smaller, pixels.width / factor, pixels.height / factor, pixels.hasAlpha)) return;
    const int channels = pixels.hasAlpha ? 4 : 3;
    const size_t stride = static_cast<size_t>(pixels.width) * channels;
    const unsigned blockPixels = static_cast<unsigned>(factor * factor);
    uint8_t* out = smaller.data.get();
    for (int y = 0; y < smaller.height; ++y) {
        const uint8_t* block = pixels.data.get() + static_cast<size_t>(y) * factor * stride;
        for (int x = 0; x < smaller.width; ++x, block += static_cast<size_t>(factor) * channels) {
            for (int c = 0; c < channels; ++c) {
                // Each channel is averaged by itself, alpha included, and rounded down: 10, 20, 30
                // and 41 sum to 101 and give 25.
                unsigned sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    const uint8_t* row = block + static_cast<size_t>(dy) * stride + c;
                    for (int dx = 0; dx < factor; ++dx) sum += row[static_cast<size_t>(dx) * channels];
                }
                *out++ = static_cast<uint8_t>(sum / blockPixels);
            }
        }
    }
    pixels = std::move(smaller);
}

}  // namespace eng::detail

#include "engine/resources/PictureSize.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include "engine/resources/detail/PictureDecoders.h"

namespace eng {
namespace {

struct MemorySource {
    const uint8_t* data;
    size_t length;
    size_t at;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (count > source->length - source->at)
        png_error(png, "cut short");
    std::memcpy(out, source->data + source->at, count);
    source->at += count;
}

void quietPngWarning(png_structp, png_const_charp) {}

// libpng's errors end in a longjmp back to the reader, with nothing to destroy on the way.
std::optional<PictureSize> pngSize(const uint8_t* data, size_t length) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quietPngWarning);
    if (png == nullptr)
        return std::nullopt;
    png_infop info = png_create_info_struct(png);
    MemorySource source{data, length, 0};
    std::optional<PictureSize> size;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &source, readFromMemory);
        png_read_info(png, info);
        size = PictureSize{png_get_image_width(png, info), png_get_image_height(png, info)};
    }
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    return size;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf failed;
};

void leaveJpeg(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->failed, 1);
}

void quietJpegMessage(j_common_ptr) {}

std::optional<PictureSize> jpegSize(const uint8_t* data, size_t length) {
    jpeg_decompress_struct jpeg{};
    JpegErrors errors{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveJpeg;
    errors.manager.output_message = quietJpegMessage;
    std::optional<PictureSize> size;
    if (setjmp(errors.failed) == 0) {
        jpeg_create_decompress(&jpeg);
        jpeg_mem_src(&jpeg, data, static_cast<unsigned long>(length));
        if (jpeg_read_header(&jpeg, TRUE) == JPEG_HEADER_OK)
            size = PictureSize{jpeg.image_width, jpeg.image_height};
    }
    jpeg_destroy_decompress(&jpeg);
    return size;
}

}  // namespace

std::optional<PictureSize> PictureSize::declaredBy(const uint8_t* data, size_t length) {
    if (data == nullptr) return std::nullopt;
    if (detail::isPng(data, length)) return pngSize(data, length);
    if (detail::isJpeg(data, length)) return jpegSize(data, length);
    return std::nullopt;
}

}  // namespace eng

/*
 * Parses the SVG with librsvg, draws it on a cairo surface and converts that surface to
 * straight-alpha pixels. The out picture is replaced only when drawing succeeds.
 */
#include "tools/assetgen/SvgRenderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <cstring>

namespace assetgen {

namespace {

std::uint8_t unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    // Cairo stores colours multiplied by alpha; this divides it out, rounding to nearest: channel
    // 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 would divide by zero and yields 0. A
    // channel no larger than its alpha cannot exceed 255.
    return static_cast<std::uint8_t>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
}

}  // namespace

bool renderSvg(const std::string& svg, int width, int height, Picture& out, std::string& error) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &gerror);
    if (handle == nullptr) {
        // The message is copied into error before g_error_free releases it.
        error = gerror != nullptr ? gerror->message : "unreadable SVG";
        if (gerror != nullptr) g_error_free(gerror);
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    if (!drawn) {
        error = gerror != nullptr ? gerror->message : "SVG did not render";
        if (gerror != nullptr) g_error_free(gerror);
    }
    cairo_destroy(cr);
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    if (drawn) {
        out = Picture(width, height);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Rows may be padded, so the step between them comes from cairo rather than from width *
        // 4.
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint32_t argb;
                std::memcpy(&argb, data + static_cast<std::size_t>(y) * stride + x * 4, 4);
                // ARGB32 is a native-endian 32-bit value with alpha in the top byte, so shifts
                // work on either byte order.
                const std::uint32_t a = argb >> 24;
                out.at(x, y) = {unpremultiply((argb >> 16) & 0xff, a), unpremultiply((argb >> 8) & 0xff, a),
                                unpremultiply(argb & 0xff, a), static_cast<std::uint8_t>(a)};
            }
        }
    }
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return drawn;
}

}  // namespace assetgen

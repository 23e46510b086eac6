/*
 * Builds tiny in-memory pictures that a test can paint and then read back pixel by pixel. A
 * TestPage owns one tightly packed byte buffer without row padding, and set() and at() find their
 * bytes through the same offset in pixel(). Rectangles include both of their corners, and colour
 * comparisons leave alpha out.
 */
#pragma once
// Small hand-drawn page buffers for the bucket-fill tests.
#include <cstddef>
#include <vector>

#include "engine/math/Color3B.h"

namespace bucket_paint_test {

inline const eng::Color3B kWhite{255, 255, 255};
inline const eng::Color3B kInk{0, 0, 0};
inline const eng::Color3B kRed{220, 30, 40};
inline const eng::Color3B kBlue{30, 60, 210};
inline const eng::Color3B kGreen{40, 180, 60};
inline const eng::Color3B kYellow{250, 220, 30};

// A picture of 3 or 4 bytes per pixel, rows top-down.
struct TestPage {
    int width;
    int height;
    int bpp;
    std::vector<unsigned char> bytes;

    // Members are initialised in declaration order, so the sizes are ready when the body paints
    // the background through set().
    TestPage(int w, int h, int bytesPerPixel, eng::Color3B background, unsigned char alpha = 255)
        : width(w), height(h), bpp(bytesPerPixel), bytes(static_cast<size_t>(w) * h * bytesPerPixel) {
        fillRect(0, 0, w - 1, h - 1, background, alpha);
    }

    unsigned char* data() { return bytes.data(); }
    // There is no bounds check: x and y must lie inside the page. With width 10 and bpp 4, pixel
    // (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    unsigned char* pixel(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * bpp]; }

    void set(int x, int y, eng::Color3B c, unsigned char alpha = 255) {
        unsigned char* p = pixel(x, y);
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        if (bpp == 4) {
            p[3] = alpha;
        }
    }

    eng::Color3B at(int x, int y) {
        const unsigned char* p = pixel(x, y);
        return {p[0], p[1], p[2]};
    }

    void fillRect(int x0, int y0, int x1, int y1, eng::Color3B c, unsigned char alpha = 255) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                set(x, y, c, alpha);
            }
        }
    }

    // A one-pixel frame of ink with corners (x0, y0) and (x1, y1).
    void frame(int x0, int y0, int x1, int y1, eng::Color3B ink = kInk) {
        fillRect(x0, y0, x1, y0, ink);
        fillRect(x0, y1, x1, y1, ink);
        fillRect(x0, y0, x0, y1, ink);
        fillRect(x1, y0, x1, y1, ink);
    }

    int count(eng::Color3B c) {
        int n = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                n += at(x, y) == c ? 1 : 0;
            }
        }
        return n;
    }
};

// A transparent dots picture of the page's size.
inline TestPage blankDots(int width, int height, int bpp) {
    // With 3 bytes per pixel there is no alpha to clear, so plain white stands for an empty
    // picture; with 4 bytes the white is fully transparent.
    return bpp == 4 ? TestPage(width, height, 4, kWhite, 0) : TestPage(width, height, 3, kWhite);
}

}  // namespace bucket_paint_test

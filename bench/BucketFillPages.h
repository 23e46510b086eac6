#pragma once
// The pages the bucket-fill benchmark taps: a real colouring page at its largest area, and a large
// made-up page of many closed areas whose tapped area has its dot far from the tap.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "engine/math/Color3B.h"

namespace bucket_fill_bench {

// Both pictures in RGBA, and the pixel to tap.
struct Page {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> picture;
    std::vector<unsigned char> dots;
    int seedX = 0;
    int seedY = 0;
    // A pixel of a small area, for what the grids hold after a tap there.
    int smallX = 0;
    int smallY = 0;
};

inline bool isInk(const unsigned char* rgba) {
    return rgba[0] <= 10 && rgba[1] <= 10 && rgba[2] <= 10;
}

// The page's pixels in RGBA; empty when the file does not decode.
inline std::vector<unsigned char> decodeRgba(const std::string& path, int& width, int& height) {
    std::vector<unsigned char> rgba;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return rgba;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        return rgba;
    }
    width = converted->w;
    height = converted->h;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row) {
        std::memcpy(&rgba[static_cast<size_t>(row) * width * 4],
                    static_cast<const unsigned char*>(converted->pixels) +
                        static_cast<size_t>(row) * converted->pitch,
                    static_cast<size_t>(width) * 4);
    }
    SDL_FreeSurface(converted);
    return rgba;
}

// The middle of the longest stretch of one colour that the area has in its middle row, clear of
// its anti-aliasing; false when the area has no pixel there.
inline bool seedIn(const Page& page, const cv::Mat& labels, const cv::Mat& stats, int label, int& seedX,
                   int& seedY) {
    seedY = stats.at<int>(label, cv::CC_STAT_TOP) + stats.at<int>(label, cv::CC_STAT_HEIGHT) / 2;
    const unsigned char* row = &page.picture[static_cast<size_t>(seedY) * page.width * 4];
    int bestLength = 0;
    for (int x = 1, length = 0; x < page.width; ++x) {
        const bool inArea = labels.at<int>(seedY, x) == label;
        length = inArea && length > 0 && std::memcmp(row + 4 * x, row + 4 * (x - 1), 3) == 0 ? length + 1
                 : inArea                                                                    ? 1
                                                                                             : 0;
        if (length > bestLength) {
            bestLength = length;
            seedX = x - length / 2;
        }
    }
    return bestLength > 0;
}

// A built colouring page, tapped in its largest area, and in the largest of its areas under a tenth
// of the page for the small one; false when it is missing.
inline bool loadRealPage(const std::string& base, Page& page) {
    int dotsWidth = 0;
    int dotsHeight = 0;
    page.name = base.substr(base.find_last_of('/') + 1);
    page.picture = decodeRgba(base + ".png", page.width, page.height);
    page.dots = decodeRgba(base + "dots.png", dotsWidth, dotsHeight);
    if (page.picture.empty() || page.dots.empty() || dotsWidth != page.width || dotsHeight != page.height) {
        return false;
    }
    // Areas as the fill sees them: 4-connected non-ink pixels, row 0 and column 0 left out.
    cv::Mat open(page.height, page.width, CV_8UC1, cv::Scalar(0));
    for (int y = 1; y < page.height; ++y) {
        for (int x = 1; x < page.width; ++x) {
            open.at<unsigned char>(y, x) =
                isInk(&page.picture[(static_cast<size_t>(y) * page.width + x) * 4]) ? 0 : 255;
        }
    }
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centroids;
    const int count = cv::connectedComponentsWithStats(open, labels, stats, centroids, 4, CV_32S);
    const auto area = [&](int label) { return stats.at<int>(label, cv::CC_STAT_AREA); };
    const int tenth = page.width * page.height / 10;
    int largest = 0;
    int small = 0;
    for (int label = 1; label < count; ++label) {
        if (largest == 0 || area(label) > area(largest)) {
            largest = label;
        }
        if (area(label) < tenth && (small == 0 || area(label) > area(small))) {
            small = label;
        }
    }
    return largest != 0 && small != 0 && seedIn(page, labels, stats, largest, page.seedX, page.seedY) &&
           seedIn(page, labels, stats, small, page.smallX, page.smallY);
}

// Paints the pixels from r0 to r1 away from (cx, cy); r0 = 0 makes a disc.
inline void ring(Page& page, std::vector<unsigned char>& rgba, int cx, int cy, int r0, int r1,
                 eng::Color3B c) {
    for (int y = std::max(cy - r1, 0); y <= std::min(cy + r1, page.height - 1); ++y) {
        for (int x = std::max(cx - r1, 0); x <= std::min(cx + r1, page.width - 1); ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d >= r0 && d <= r1) {
                unsigned char* p = &rgba[(static_cast<size_t>(y) * page.width + x) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = 255;
            }
        }
    }
}

// 2048 x 1536, white in a thick ink frame around 8 x 5 ink rings: the rings hold blue dots, the
// area around them one red dot in its top-left corner, tapped at its bottom-right.
inline Page framedRingsPage(eng::Color3B around, eng::Color3B inside) {
    Page page;
    page.name = "rings2048";
    page.width = 2048;
    page.height = 1536;
    page.picture.assign(static_cast<size_t>(page.width) * page.height * 4, 255);
    page.dots.assign(page.picture.size(), 0);
    constexpr int kFrame = 4;
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if (x < kFrame || y < kFrame || x >= page.width - kFrame || y >= page.height - kFrame) {
                std::memset(&page.picture[(static_cast<size_t>(y) * page.width + x) * 4], 0, 3);
            }
        }
    }
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 8; ++column) {
            const int cx = 128 + 256 * column;
            const int cy = 154 + 307 * row;
            ring(page, page.picture, cx, cy, 50, 54, {0, 0, 0});
            ring(page, page.dots, cx, cy, 0, 12, inside);
        }
    }
    ring(page, page.dots, 40, 40, 0, 12, around);
    page.seedX = page.width - 40;
    page.seedY = page.height - 40;
    page.smallX = 128;
    page.smallY = 154;
    return page;
}

// The picture with bpp bytes per pixel (3 drops alpha).
inline std::vector<unsigned char> withBytesPerPixel(const std::vector<unsigned char>& rgba, int bpp) {
    if (bpp == 4) {
        return rgba;
    }
    std::vector<unsigned char> rgb(rgba.size() / 4 * 3);
    for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) {
        std::memcpy(&rgb[j], &rgba[i], 3);
    }
    return rgb;
}

}  // namespace bucket_fill_bench

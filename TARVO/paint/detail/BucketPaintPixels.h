#pragma once
// Reading and painting the pixels of a page buffer of 3 or 4 bytes per pixel, colours packed as
// 0x00BBGGRR.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace tarvo_detail {

inline uint32_t packRgb(int r, int g, int b) {
    return (static_cast<uint32_t>(r) & 0xFF) | (static_cast<uint32_t>(g) & 0xFF) << 8 |
           (static_cast<uint32_t>(b) & 0xFF) << 16;
}

// The block scans below combine per-pixel flags held in bit 31, in plain arithmetic so that their
// loops vectorise.

// Bit 31 set exactly when v is 0.
inline uint32_t zeroFlag(uint32_t v) {
    return (v - 1) & ~v;
}

// Adding 117 lifts a channel of 11 or more to bit 7 (or carries out of a channel that already has
// it): no bit is left exactly when every channel is at most 10.
inline uint32_t channelsAboveTen(uint32_t rgb) {
    return ((rgb + 0x757575u) | rgb) & 0x808080u;
}

// Near-black: every channel at most 10.
inline bool isOutlineRgb(uint32_t rgb) {
    return channelsAboveTen(rgb) == 0;
}

// Byte is const for a buffer that is only read; kBpp is 3 or 4, fixed so that the walks' inner loops
// need no branch on the layout.
template <class Byte, int kBpp>
class BucketPaintPixels {
public:
    BucketPaintPixels(Byte* data, int width) : _data(data), _width(width) {}

    uint32_t rgb(int x, int y) const {
        const Byte* p = at(x, y);
        if constexpr (kBpp == 4) {
            uint32_t word;
            std::memcpy(&word, p, 4);
            return littleEndian(word) & 0xFFFFFF;
        }
        return packRgb(p[0], p[1], p[2]);
    }

    // A dots pixel counts when it is fully opaque; pictures without alpha are opaque everywhere.
    bool isOpaque(int x, int y) const {
        if constexpr (kBpp == 4) {
            return at(x, y)[3] == 255;
        }
        return true;
    }

    // The first column from x0 to x1 of row y whose pixel is opaque, or x1 + 1.
    int firstOpaque(int y, int x0, int x1) const {
        if constexpr (kBpp == 3) {
            return x0;
        }
        // Dots pictures are mostly transparent: rule out whole blocks with a loop that vectorises.
        constexpr int kBlock = 32;
        int x = x0;
        while (x + kBlock - 1 <= x1 && !anyOpaque(y, x, kBlock)) {
            x += kBlock;
        }
        while (x <= x1 && !isOpaque(x, y)) {
            ++x;
        }
        return x;
    }

    // A column from x0 up to limit + 1 such that no pixel from x0 up to before it stops: stops(rgb)
    // sets bit 31 for a pixel that does, and never for passRgb. Whole blocks are ruled in at once,
    // most cheaply those of passRgb alone, so the pixels from the column on still need their own
    // test.
    template <class Stops>
    int blockRight(int y, int x0, int limit, uint32_t passRgb, Stops stops) const {
        BlockColor pass = blockColor(passRgb);
        int x = x0;
        while (x + kScanBlock - 1 <= limit && blockPasses(y, x, x, pass, stops)) {
            x += kScanBlock;
        }
        return x;
    }

    // The same leftwards: a column from x0 down to limit - 1 such that every pixel after it up to
    // x0 passes.
    template <class Stops>
    int blockLeft(int y, int x0, int limit, uint32_t passRgb, Stops stops) const {
        BlockColor pass = blockColor(passRgb);
        int x = x0;
        while (x - kScanBlock + 1 >= limit && blockPasses(y, x - kScanBlock + 1, x, pass, stops)) {
            x -= kScanBlock;
        }
        return x;
    }

    // Writes r, g, b into columns x0 to x1 of row y; alpha stays as it is.
    void paintRun(int y, int x0, int x1, uint32_t rgb) const {
        Byte* p = _data + offset(x0, y);
        int x = x0;
        if constexpr (kBpp == 3) {
            const BlockColor color = blockColor(rgb);
            for (; x + kPixelsPerPattern - 1 <= x1; x += kPixelsPerPattern, p += sizeof(color.words)) {
                std::memcpy(p, color.words, sizeof(color.words));
            }
        }
        for (; x <= x1; ++x, p += kBpp) {
            if constexpr (kBpp == 4) {
                uint32_t word;
                std::memcpy(&word, p, 4);
                word = littleEndian((littleEndian(word) & 0xFF000000) | rgb);
                std::memcpy(p, &word, 4);
            } else {
                p[0] = static_cast<unsigned char>(rgb);
                p[1] = static_cast<unsigned char>(rgb >> 8);
                p[2] = static_cast<unsigned char>(rgb >> 16);
            }
        }
    }

    // Starts fetching columns x0 to x1 of row y into the cache.
    void prefetchRun(int y, int x0, int x1) const {
        const Byte* last = at(x1, y);
        for (const Byte* p = at(x0, y); p < last; p += kCacheLine) {
            __builtin_prefetch(p);
        }
        __builtin_prefetch(last);
    }

    Byte* at(int x, int y) const { return _data + offset(x, y); }
    int width() const { return _width; }

private:
    static constexpr int kCacheLine = 64;
    // One cache line of 4-byte pixels.
    static constexpr int kScanBlock = 16;
    // Three 8-byte words hold 8 pixels of 3 bytes.
    static constexpr int kPixelsPerPattern = 8;

    // A colour as whole blocks are compared with it: the word of a 4-byte pixel, or the bytes of
    // 8 pixels of 3 bytes in memory order.
    struct Rgb4 {
        uint32_t word;
    };
    struct Rgb3 {
        uint64_t words[3];
    };
    using BlockColor = std::conditional_t<kBpp == 4, Rgb4, Rgb3>;

    static BlockColor blockColor(uint32_t rgb) {
        BlockColor color;
        if constexpr (kBpp == 4) {
            color.word = littleEndian(rgb);
        } else {
            unsigned char bytes[sizeof(color.words)];
            for (size_t i = 0; i < sizeof(bytes); i += 3) {
                bytes[i] = static_cast<unsigned char>(rgb);
                bytes[i + 1] = static_cast<unsigned char>(rgb >> 8);
                bytes[i + 2] = static_cast<unsigned char>(rgb >> 16);
            }
            std::memcpy(color.words, bytes, sizeof(bytes));
        }
        return color;
    }

    // Whether every pixel of the block from x0 passes; nearX is its pixel next to the run. 4-byte
    // blocks not all of the pass colour are tested pixel by pixel, in a loop that vectorises.
    // 3-byte pixels do not fit vector lanes: a run that began on anti-aliasing takes on the colour
    // of the block instead, and other mixed blocks are left to the walk's own test.
    template <class Stops>
    bool blockPasses(int y, int x0, int nearX, BlockColor& pass, Stops stops) const {
        if (allOf(y, x0, pass)) {
            return true;
        }
        if constexpr (kBpp == 4) {
            return !anyStops(y, x0, stops);
        }
        const uint32_t nearRgb = rgb(nearX, y);
        if (stops(nearRgb) >> 31 != 0) {
            return false;
        }
        pass = blockColor(nearRgb);
        return allOf(y, x0, pass);
    }

    bool allOf(int y, int x0, const BlockColor& color) const {
        const Byte* p = at(x0, y);
        if constexpr (kBpp == 4) {
            uint32_t differing = 0;
#pragma GCC unroll 1
            for (int i = 0; i < kScanBlock; ++i) {
                uint32_t word;
                std::memcpy(&word, p + 4 * i, 4);
                differing |= word ^ color.word;
            }
            return (littleEndian(differing) & 0xFFFFFF) == 0;
        } else {
            uint64_t differing = 0;
            for (int i = 0; i < kScanBlock * 3 / 8; ++i) {
                uint64_t word;
                std::memcpy(&word, p + 8 * i, 8);
                differing |= word ^ color.words[i % 3];
            }
            return differing == 0;
        }
    }

    template <class Stops>
    bool anyStops(int y, int x0, Stops stops) const {
        const Byte* p = at(x0, y);
        uint32_t flags = 0;
        // Unrolled in full, the loop would no longer vectorise.
#pragma GCC unroll 1
        for (int i = 0; i < kScanBlock; ++i) {
            uint32_t word;
            std::memcpy(&word, p + 4 * i, 4);
            flags |= stops(littleEndian(word) & 0xFFFFFF);
        }
        return flags >> 31 != 0;
    }

    bool anyOpaque(int y, int x0, int count) const {
        const Byte* p = at(x0, y);
        // Most blocks are not even half opaque anywhere, which shows in the OR of their words.
        uint32_t all = 0;
#pragma GCC unroll 1
        for (int i = 0; i < count; ++i) {
            uint32_t word;
            std::memcpy(&word, p + 4 * i, 4);
            all |= word;
        }
        if (littleEndian(all) >> 31 == 0) {
            return false;
        }
        uint32_t flags = 0;
#pragma GCC unroll 1
        for (int i = 0; i < count; ++i) {
            uint32_t word;
            std::memcpy(&word, p + 4 * i, 4);
            flags |= zeroFlag(~littleEndian(word) & 0xFF000000u);
        }
        return flags >> 31 != 0;
    }

    size_t offset(int x, int y) const {
        return (static_cast<size_t>(y) * _width + x) * kBpp;
    }

    static uint32_t littleEndian(uint32_t word) {
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        return __builtin_bswap32(word);
#else
        return word;
#endif
    }

    Byte* _data;
    int _width;
};

}  // namespace tarvo_detail

namespace tarvo_detail {

// Calls f with std::integral_constant<int, 3> or <int, 4> for a bpp of 3 or 4.
template <class F>
decltype(auto) withBpp(int bpp, F&& f) {
    if (bpp == 4) {
        return f(std::integral_constant<int, 4>{});
    }
    return f(std::integral_constant<int, 3>{});
}

// The r, g, b of one pixel of a buffer of 3 or 4 bytes per pixel, the layout known at run time only.
inline uint32_t rgbAt(const unsigned char* image, int width, int bpp, int x, int y) {
    return withBpp(bpp, [&](auto layout) {
        return BucketPaintPixels<const unsigned char, layout()>(image, width).rgb(x, y);
    });
}

}  // namespace tarvo_detail

#pragma once
// The downloaded pictures the app shows (the store's, the menu's ad, the promotion banner), decoded for the size
// they are drawn at and all together kept within one budget.
#include <cstddef>
#include <string>

#include "engine/math/Size.h"

namespace tarvo_detail {

// What the downloaded pictures may take decoded, all together (64 MB).
inline constexpr size_t kDecodedPictureBudget = size_t{64} << 20;

// The size a picture is drawn at, from the size it declares: scaled uniformly to fit in a box (a side of 0
// leaves that side free), or drawn at its own size times a scale.
struct DrawnAt {
    static DrawnAt fitting(float width, float height) { return {width, height, 0}; }
    static DrawnAt scaledBy(float scale) { return {0, 0, scale}; }
    eng::Size of(float ownWidth, float ownHeight) const;

    float width;
    float height;
    float scale;
};

enum class Cached { Yes, Unreadable, OverBudget };

// Puts the picture of the path into the texture cache under its full path, where a sprite made from the path
// finds it, decoded no larger than it takes to cover its drawn size; one read ahead (eng::TexturePreloader) is
// taken as it is. Unreadable when it cannot be found or decoded; OverBudget, and not cached, when it does not
// fit in what is left of kDecodedPictureBudget.
Cached cacheDrawnPicture(const std::string& path, const DrawnAt& drawn);
// The size the picture of the path is drawn at, from what its header declares; empty when it has none.
eng::Size drawnSizeOf(const std::string& path, const DrawnAt& drawn);
// The decoded bytes of the pictures cached by cacheDrawnPicture and still in the texture cache.
size_t drawnPicturesHeld();

}  // namespace tarvo_detail

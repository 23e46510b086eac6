/*
 * Creates sticker pieces from a file or a texture, gives them their touch settings and decides
 * whether a piece is near enough to its silhouette to snap.
 */
#include "game/stickers/Sticker.h"

#include "engine/base/Create.h"

namespace {

constexpr float kSnapPercentOfHeight = 9;

}  // namespace

Sticker* Sticker::create(const char* fileName) {
    auto* sticker = new Sticker();
    bool initialised = fileName != nullptr && sticker->initWithFile(fileName);
    if (initialised) sticker->setfilename(fileName);
    return eng::autoreleaseIfInitialised(sticker, initialised);
}

Sticker* Sticker::create(eng::Texture2D* texture) {
    auto* sticker = new Sticker();
    return eng::autoreleaseIfInitialised(sticker, sticker->initWithTexture(texture));
}

bool Sticker::isWithinSnapDistance(float distance, float windowHeight) {
    // In whole percent, so exactly 9 % of a height is never taken for a hair less.
    return distance * 100 < kSnapPercentOfHeight * windowHeight;
}

Sticker::Sticker() {
    setPriorityTouch(kPriorityTouch);
    setNotPassThrough(false);
    setDiscardTouchOnAlphaChannel(false);
}

void Sticker::endAnim() { _animating = false; }

// Both positions must be in window units here, not the fractions that StickersLevel loads.
bool Sticker::HitFinalPosition() const {
    return isWithinSnapDistance(DistanceBetweenTwoPoints(getPosition(), getFinalPosition()), getScreenSize().height);
}

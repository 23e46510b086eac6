/*
 * Decodes pictures for the size they are drawn at and keeps count of what they hold in the texture
 * cache. DrawnAt turns a declared size into a drawn one, which is handed to the decoder;
 * cacheDrawnPicture then admits the texture or takes it out again. The count is a list of cache
 * keys, not a running sum: the bytes are asked of the cache each time, so a texture dropped
 * elsewhere gives back its share of the budget.
 */
#include "TARVO/engagement/detail/DrawnPicture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturePreloader.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/resources/PictureSize.h"

namespace tarvo_detail {

namespace {

// Enough for the header of every picture but a JPEG with large metadata before its frame.
constexpr size_t kHeaderBytes = 64 * 1024;

// Texture-cache keys of the pictures counted so far; those the cache has dropped no longer count.
std::vector<std::string>& countedKeys() {
    static std::vector<std::string> keys;
    return keys;
}

bool isCounted(const std::string& key) {
    const std::vector<std::string>& keys = countedKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::optional<eng::PictureSize> declaredSize(const std::string& fullPath) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::vector<uint8_t> bytes = files->getDataFromFile(fullPath, kHeaderBytes);
    auto declared = eng::PictureSize::declaredBy(bytes.data(), bytes.size());
    // A file shorter than kHeaderBytes was already read whole, so a second read could find no
    // more; only a full first block without a size makes reading the entire file worthwhile.
    if (declared || bytes.size() < kHeaderBytes) return declared;
    bytes = files->getDataFromFile(fullPath);
    return eng::PictureSize::declaredBy(bytes.data(), bytes.size());
}

eng::Size coveringSize(const eng::PictureSize& declared, const DrawnAt& drawn) {
    const eng::Size size = drawn.of(static_cast<float>(declared.width), static_cast<float>(declared.height));
    // Rounded up, so a drawn width of 100.2 asks for 101 and the request is never below the drawn
    // size.
    return eng::Size(std::ceil(size.width), std::ceil(size.height));
}

// The texture of the picture decoded now for its drawn size; null when it cannot be.
eng::Texture2D* decodeNow(const std::string& key, const DrawnAt& drawn) {
    const std::vector<uint8_t> bytes = eng::FileUtils::getInstance()->getDataFromFile(key);
    const auto declared = eng::PictureSize::declaredBy(bytes.data(), bytes.size());
    if (!declared) return nullptr;
    const eng::Size size = coveringSize(*declared, drawn);
    eng::Image image;
    if (!image.initWithImageData(bytes.data(), bytes.size(), static_cast<int>(size.width),
                                 static_cast<int>(size.height))) {
        return nullptr;
    }
    return eng::TextureCache::getInstance()->addImage(&image, key);
}

}  // namespace

eng::Size DrawnAt::of(float ownWidth, float ownHeight) const {
    if (scale > 0) return eng::Size(ownWidth * scale, ownHeight * scale);
    if (ownWidth <= 0 || ownHeight <= 0) return eng::Size();
    const float byWidth = width > 0 ? width / ownWidth : 0;
    const float byHeight = height > 0 ? height / ownHeight : 0;
    // With both sides set the smaller ratio wins: 400x200 in a 100x100 box gives 0.25 and 0.5, so
    // 100x50. A free side has ratio 0, which the larger ratio passes over: a 100x0 box also gives
    // 0.25.
    const float fit = byWidth > 0 && byHeight > 0 ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
    return eng::Size(ownWidth * fit, ownHeight * fit);
}

eng::Size drawnSizeOf(const std::string& path, const DrawnAt& drawn) {
    const std::string key = eng::FileUtils::getInstance()->fullPathForFilename(path);
    const auto declared = key.empty() ? std::nullopt : declaredSize(key);
    return declared ? coveringSize(*declared, drawn) : eng::Size();
}

Cached cacheDrawnPicture(const std::string& path, const DrawnAt& drawn) {
    const std::string key = eng::FileUtils::getInstance()->fullPathForFilename(path);
    if (key.empty()) return Cached::Unreadable;
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    // A counted picture is kept as it was first decoded, whatever size is asked for now; one in
    // the cache but not yet counted goes on to the budget check.
    if (cache->getTextureForKey(key) != nullptr && isCounted(key)) return Cached::Yes;
    eng::Texture2D* texture = cache->getTextureForKey(key);
    if (texture == nullptr) texture = eng::TexturePreloader::shared().finishNow(key);
    if (texture == nullptr) texture = decodeNow(key, drawn);
    if (texture == nullptr) return Cached::Unreadable;
    // The decoded bytes are asked of the finished texture, so the check comes after decoding. With
    // 60 MB held, 4 MB more still fits, while 5 MB is taken out of the cache again.
    if (drawnPicturesHeld() + texture->getDecodedBytes() > kDecodedPictureBudget) {
        cache->removeTextureForKey(key);
        return Cached::OverBudget;
    }
    countedKeys().push_back(key);
    return Cached::Yes;
}

size_t drawnPicturesHeld() {
    std::vector<std::string>& keys = countedKeys();
    size_t bytes = 0;
    for (auto key = keys.begin(); key != keys.end();) {
        const eng::Texture2D* texture = eng::TextureCache::getInstance()->getTextureForKey(*key);
        if (texture == nullptr) {
            // erase returns the entry that follows, so the iterator must not be advanced again
            // here.
            key = keys.erase(key);
            continue;
        }
        bytes += texture->getDecodedBytes();
        ++key;
    }
    return bytes;
}

}  // namespace tarvo_detail

#include "TARVO/engagement/detail/StorePicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "TARVO/engagement/TARVO_Store_Config.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/resources/PictureSize.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Utf8.h"

namespace tarvo_detail {

namespace {

constexpr int kNoPressEffect = 3;
constexpr size_t kShortenStep = 4;
constexpr char kEllipsis[] = "...";

// Texture-cache keys of the store's pictures decoded so far; those the cache has dropped no longer count.
std::vector<std::string>& storePictureKeys() {
    static std::vector<std::string> keys;
    return keys;
}

// The size that covers the drawn width or height at the picture's own proportions.
void drawnSize(const eng::PictureSize& picture, float drawnWidth, float drawnHeight, int& width, int& height) {
    const float aspect = static_cast<float>(picture.width) / static_cast<float>(std::max(picture.height, 1u));
    width = static_cast<int>(std::ceil(drawnWidth > 0 ? drawnWidth : drawnHeight * aspect));
    height = static_cast<int>(std::ceil(drawnHeight > 0 ? drawnHeight : drawnWidth / aspect));
}

// Averages each f x f block into one pixel, f the largest whole factor that keeps the drawn size covered.
void shrinkToCover(eng::Image& image, int width, int height) {
    const int factor = std::min(image.getWidth() / std::max(width, 1), image.getHeight() / std::max(height, 1));
    if (factor < 2) return;
    const int channels = image.getBytesPerPixel();
    const int outWidth = image.getWidth() / factor;
    const int outHeight = image.getHeight() / factor;
    std::vector<uint8_t> out(static_cast<size_t>(outWidth) * outHeight * channels);
    const uint8_t* in = image.getData();
    const size_t stride = static_cast<size_t>(image.getWidth()) * channels;
    for (int y = 0; y < outHeight; ++y) {
        for (int x = 0; x < outWidth; ++x) {
            for (int c = 0; c < channels; ++c) {
                unsigned sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    const uint8_t* row = in + (static_cast<size_t>(y) * factor + dy) * stride;
                    for (int dx = 0; dx < factor; ++dx) sum += row[(static_cast<size_t>(x) * factor + dx) * channels + c];
                }
                out[(static_cast<size_t>(y) * outWidth + x) * channels + c] =
                    static_cast<uint8_t>(sum / static_cast<unsigned>(factor * factor));
            }
        }
    }
    image.initWithRawData(out.data(), out.size(), outWidth, outHeight, image.hasAlpha());
}

enum class Cached { Yes, Unreadable, OverBudget };

// Puts the picture at path, decoded for its drawn size, into the texture cache under its full path, where the
// button's sprite finds it.
Cached cacheDrawnPicture(const std::string& path, float drawnWidth, float drawnHeight) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string key = files->fullPathForFilename(path);
    if (key.empty()) return Cached::Unreadable;
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    if (cache->getTextureForKey(key) != nullptr) return Cached::Yes;
    const std::vector<uint8_t> bytes = files->getDataFromFile(key);
    const auto declared = eng::PictureSize::declaredBy(bytes.data(), bytes.size());
    if (!declared) return Cached::Unreadable;
    int width = 0;
    int height = 0;
    drawnSize(*declared, drawnWidth, drawnHeight, width, height);
    eng::Image image;
    if (!image.initWithImageData(bytes.data(), bytes.size(), width, height)) return Cached::Unreadable;
    shrinkToCover(image, width, height);
    if (storePicturesHeld() + image.getDataLen() > kStorePictureBudget) return Cached::OverBudget;
    if (cache->addImage(&image, key) == nullptr) return Cached::Unreadable;
    storePictureKeys().push_back(key);
    return Cached::Yes;
}

}  // namespace

size_t storePicturesHeld() {
    std::vector<std::string>& keys = storePictureKeys();
    size_t bytes = 0;
    for (auto key = keys.begin(); key != keys.end();) {
        const eng::Texture2D* texture = eng::TextureCache::getInstance()->getTextureForKey(*key);
        if (texture == nullptr) {
            key = keys.erase(key);
            continue;
        }
        bytes += texture->getDecodedBytes();
        ++key;
    }
    return bytes;
}

std::string storePicturePath(const StoreItem& item, bool defaultStore) {
    std::string name = TARVO_Store_Config::pictureFileName(item.getDataImageUrl());
    if (name.empty()) return name;
    return defaultStore ? name : eng::FileUtils::getInstance()->getCachePath() + name;
}

TARVO_KidsControlButton2* createStoreButton(const StoreItem& item, bool defaultStore, float drawnWidth,
                                            float drawnHeight) {
    std::string path = storePicturePath(item, defaultStore);
    const Cached cached = path.empty() ? Cached::Unreadable : cacheDrawnPicture(path, drawnWidth, drawnHeight);
    if (cached == Cached::OverBudget) return nullptr;
    TARVO_KidsControlButton2* button =
        cached == Cached::Yes ? TARVO_KidsControlButton2::create(path.c_str(), nullptr, nullptr) : nullptr;
    if (button == nullptr) {
        eng::KeyValueStore::shared().setIntegerForKey(DATACHECK_FILE_STORE, 0);
        eng::KeyValueStore::shared().flush();
        return nullptr;
    }
    button->setEnableSemplifiedKidsControl(true);
    button->setEffect(kNoPressEffect);
    button->setNotPassThrough(false);
    return button;
}

std::string shortenedTitle(const std::string& title, size_t longest, size_t keep) {
    if (eng::utf8::length(title) <= longest) return title;
    return eng::utf8::truncate(title, keep) + kEllipsis;
}

TARVO_LabelTTF* addStoreTitle(TARVO_Button* button, const std::string& title, float size, float maxWidth) {
    TARVO_LabelTTF* label = TARVO_LabelTTF::create(title, kFontTrebuchet, size, false);
    if (label == nullptr) return nullptr;
    label->setColor(eng::Color3B(0, 0, 0));
    const std::string ellipsis = kEllipsis;
    bool shortened = title.size() >= ellipsis.size() && title.compare(title.size() - 3, 3, ellipsis) == 0;
    std::string body = shortened ? title.substr(0, title.size() - ellipsis.size()) : title;
    while (label->getContentSize().width > maxWidth && eng::utf8::length(body) > kShortenStep) {
        body = eng::utf8::truncate(body, eng::utf8::length(body) - kShortenStep);
        label->setString(body + ellipsis);
    }
    label->setAnchorPoint(eng::Vec2(0.5f, 1));
    button->addChild(label);
    return label;
}

}  // namespace tarvo_detail

#include "engine/render/TexturePreloader.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/time/MainThreadQueue.h"

namespace eng {

namespace {

// Half a megabyte of RGBA a band: small enough for a frame, large enough to keep the calls few.
constexpr int kBandPixels = 128 * 1024;

int rowsPerBand(int width) { return std::max(1, kBandPixels / std::max(width, 1)); }

}  // namespace

TexturePreloader& TexturePreloader::shared() {
    static TexturePreloader instance;
    return instance;
}

void TexturePreloader::preload(const std::vector<PictureRequest>& pictures) {
    std::vector<PictureRequest> wanted;
    for (const PictureRequest& picture : pictures) {
        std::string path = FileUtils::getInstance()->fullPathForFilename(picture.fileName);
        if (path.empty() || TextureCache::getInstance()->getTextureForKey(path) != nullptr) continue;
        bool waiting = std::any_of(_decoded.begin(), _decoded.end(), [&](const Decoded& d) { return d.path == path; });
        if (waiting || !_onTheWay.insert(path).second) continue;
        wanted.push_back({path, picture.drawnSize});
    }
    if (wanted.empty()) return;
    // The worker reads and decodes only; what it makes reaches the main thread through the queue.
    std::thread([wanted, generation = _generation] {
        for (const PictureRequest& picture : wanted) {
            auto image = std::make_shared<Image>();
            if (!image->initWithImageFile(picture.fileName, static_cast<int>(std::ceil(picture.drawnSize.width)),
                                          static_cast<int>(std::ceil(picture.drawnSize.height)))) {
                image.reset();
            }
            // A picture read ahead shows nothing until a page takes it.
            MainThreadQueue::shared().post(
                [generation, picture, image] {
                    TexturePreloader::shared().arrived(generation, picture.fileName, picture.drawnSize, image);
                },
                false);
        }
    }).detach();
}

void TexturePreloader::forget() {
    ++_generation;
    _onTheWay.clear();
    _decoded.clear();
}

void TexturePreloader::arrived(unsigned generation, const std::string& path, const Size& drawnSize,
                               std::shared_ptr<Image> image) {
    if (generation != _generation) return;
    _onTheWay.erase(path);
    // Asked for meanwhile, the picture was read on the spot.
    if (image == nullptr || TextureCache::getInstance()->getTextureForKey(path) != nullptr) return;
    _decoded.push_back({path, drawnSize, std::move(image), nullptr, 0});
}

void TexturePreloader::update(std::chrono::steady_clock::duration budget) {
    // At least one band a frame, however slow the frame.
    const auto end = std::chrono::steady_clock::now() + budget;
    do {
        if (_decoded.empty()) return;
        Decoded& picture = _decoded.front();
        if (uploadBand(picture, rowsPerBand(picture.image->getWidth()))) _decoded.pop_front();
    } while (std::chrono::steady_clock::now() < end);
}

Texture2D* TexturePreloader::finishNow(const std::string& fullPath) {
    auto found = std::find_if(_decoded.begin(), _decoded.end(), [&](const Decoded& d) { return d.path == fullPath; });
    if (found == _decoded.end()) return nullptr;
    Decoded picture = std::move(*found);
    _decoded.erase(found);
    uploadBand(picture, picture.image->getHeight());
    return TextureCache::getInstance()->getTextureForKey(fullPath);
}

bool TexturePreloader::uploadBand(Decoded& picture, int rows) {
    TextureCache* cache = TextureCache::getInstance();
    if (cache->getTextureForKey(picture.path) != nullptr) return true;
    const Image& image = *picture.image;
    if (!picture.texture) {
        picture.texture = Texture2D::createForDecodedFile(picture.path, picture.drawnSize, image);
        if (!picture.texture) return true;
    }
    const int count = std::min(rows, image.getHeight() - picture.rowsUploaded);
    if (!picture.texture->uploadRows(image, picture.rowsUploaded, count)) return true;
    picture.rowsUploaded += count;
    if (picture.rowsUploaded < image.getHeight()) return false;
    cache->addTexture(picture.texture.get(), picture.path);
    return true;
}

}  // namespace eng

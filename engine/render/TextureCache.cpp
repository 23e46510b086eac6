/*
 * Hands out shared textures from a map that holds a reference to each. A file request is resolved
 * to its full path, noted if recording is on, then looked for in the map, then in the preloader,
 * and decoded on the spot only as a last step. Requests for pixels take the same route but bypass
 * the map, because their images are not shared.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <utility>

#include "engine/base/Create.h"
#include "engine/render/TexturePreloader.h"
#include "engine/resources/FileUtils.h"

namespace eng {

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    return &instance;
}

Texture2D* TextureCache::addImage(const std::string& fileName) { return addImage(fileName, Size()); }

Texture2D* TextureCache::addImage(const std::string& fileName, const Size& drawnSize) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(fileName);
    if (path.empty()) {
        _lastUnloadable = fileName;
        return nullptr;
    }
    // Noted before the lookup, so a picture that is already cached still enters the recording.
    record({path, drawnSize, false});
    auto found = _textures.find(path);
    // The drawn size plays no part here: a picture first decoded for 64x64 is also returned to a
    // caller asking for 256x256.
    if (found != _textures.end()) return found->second.get();
    // The preloader has already put this texture in the map through addTexture, so it needs no
    // storing here.
    if (Texture2D* preloaded = TexturePreloader::shared().finishNow(path)) return preloaded;
    Texture2D* texture = Texture2D::createWithImageFile(path, drawnSize);
    if (texture) {
        _textures[path] = texture;
    } else {
        // Failures are not cached, so the next request tries the file again.
        _lastUnloadable = fileName;
    }
    return texture;
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key) {
    auto found = _textures.find(key);
    if (found != _textures.end()) return found->second.get();
    Texture2D* texture = Texture2D::createWithImage(image);
    if (texture) _textures[key] = texture;
    return texture;
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (texture != nullptr && _textures.find(key) == _textures.end()) _textures[key] = texture;
}

RefPtr<Image> TextureCache::readPixels(const std::string& fileName) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(fileName);
    if (path.empty()) {
        _lastUnloadable = fileName;
        return nullptr;
    }
    record({path, Size(), true});
    if (RefPtr<Image> preloaded = TexturePreloader::shared().takePixels(path)) return preloaded;
    RefPtr<Image> image(autoreleased(new Image()));
    if (image->initWithImageFile(path)) return image;
    _lastUnloadable = fileName;
    return nullptr;
}

void TextureCache::record(const PictureRequest& picture) {
    // A texture is made at the size it is first asked for, so that size is the one noted.
    if (_recording && std::none_of(_recorded.begin(), _recorded.end(), [&](const PictureRequest& seen) {
            // The drawn size is not compared, but the kind is: one file can be noted twice, once
            // as a texture and once as pixels.
            return seen.fileName == picture.fileName && seen.pixels == picture.pixels;
        })) {
        _recorded.push_back(picture);
    }
}

void TextureCache::startRecording() {
    _recording = true;
    _recorded.clear();
}

std::vector<PictureRequest> TextureCache::stopRecording() {
    _recording = false;
    return std::exchange(_recorded, {});
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = find(key);
    return found != _textures.end() ? found->second.get() : nullptr;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // The scan goes on after a match, since addTexture can put one texture under several keys;
        // erase returns the next valid iterator.
        it = it->second.get() == texture ? _textures.erase(it) : std::next(it);
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = find(key);
    if (found != _textures.end()) _textures.erase(found);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the map's own reference.
        it = it->second->getReferenceCount() == 1 ? _textures.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures() {
    _textures.clear();
    // Otherwise a picture still being read ahead could enter the map after it was emptied.
    TexturePreloader::shared().forget();
}

size_t TextureCache::getDecodedBytes() const {
    size_t bytes = 0;
    for (const auto& entry : _textures) bytes += entry.second->getDecodedBytes();
    return bytes;
}

std::map<std::string, RefPtr<Texture2D>>::const_iterator TextureCache::find(const std::string& key) const {
    auto found = _textures.find(key);
    // The key is tried as given first, so textures cached under keys that are not file names are
    // found without a file lookup.
    if (found != _textures.end()) return found;
    std::string path = FileUtils::getInstance()->fullPathForFilename(key);
    return path.empty() ? _textures.end() : _textures.find(path);
}

}  // namespace eng

#pragma once
// Keeps one texture per picture file or key, so that every user of a picture shares it.
#include <map>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/PictureRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"

namespace eng {

class TextureCache {
public:
    static TextureCache* getInstance();

    // The texture of the file (cached under its full path), loaded on first use; null when it cannot be.
    Texture2D* addImage(const std::string& fileName);
    // As above, decoded no larger than it takes to cover the drawn size (Image), for a picture only ever drawn
    // scaled to that size; a texture the path already has is taken as it is.
    Texture2D* addImage(const std::string& fileName, const Size& drawnSize);
    // A texture of the image cached under the key; an existing texture of that key wins.
    Texture2D* addImage(const Image* image, const std::string& key);
    // Caches a texture made elsewhere under the key, unless the key has one already.
    void addTexture(Texture2D* texture, const std::string& key);
    // New decoded pixels of the file for a reader that reads or changes them (not cached; the preloader's
    // when read ahead); null when the file cannot be read.
    RefPtr<Image> readPixels(const std::string& fileName);
    // From now on notes every picture file asked for through addImage and readPixels, as a preload would ask.
    void startRecording();
    // The pictures asked for since startRecording, in order, each once; recording stops.
    std::vector<PictureRequest> stopRecording();
    // The texture cached under the key or under the key's full path; null when absent.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    // Drops every texture, and the pictures the preloader is bringing.
    void removeAllTextures();
    // The decoded size of every texture the cache holds, in bytes.
    size_t getDecodedBytes() const;
    // The last picture file addImage could not load (not found or not decodable); empty when none.
    const std::string& getLastUnloadable() const { return _lastUnloadable; }

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>>::const_iterator find(const std::string& key) const;
    void record(const PictureRequest& picture);

    std::map<std::string, RefPtr<Texture2D>> _textures;
    bool _recording = false;
    std::vector<PictureRequest> _recorded;
    std::string _lastUnloadable;
};

}  // namespace eng

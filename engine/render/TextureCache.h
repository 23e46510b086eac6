#pragma once
// Keeps one texture per picture file or key, so that every user of a picture shares it.
#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace eng {

class Image;

class TextureCache {
public:
    static TextureCache* getInstance();

    // The texture of the file (cached under its full path), loaded on first use; null when it cannot be.
    Texture2D* addImage(const std::string& fileName);
    // A texture of the image cached under the key; an existing texture of that key wins.
    Texture2D* addImage(const Image* image, const std::string& key);
    // The texture cached under the key or under the key's full path; null when absent.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // The decoded size of every texture the cache holds, in bytes.
    size_t getDecodedBytes() const;
    // The last picture file addImage could not load (not found or not decodable); empty when none.
    const std::string& getLastUnloadable() const { return _lastUnloadable; }

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>>::const_iterator find(const std::string& key) const;

    std::map<std::string, RefPtr<Texture2D>> _textures;
    std::string _lastUnloadable;
};

}  // namespace eng

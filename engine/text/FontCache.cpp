#include "engine/text/FontCache.h"

#include <SDL_ttf.h>

namespace eng {

FontCache* FontCache::getInstance() {
    static FontCache instance;
    return &instance;
}

FontCache::~FontCache() {
    for (auto& entry : _fonts) TTF_CloseFont(entry.second);
}

TTF_Font* FontCache::getFont(const std::string& path, int faceIndex, int pixelSize) {
    if (path.empty() || pixelSize <= 0) return nullptr;
    auto key = std::make_tuple(path, faceIndex, pixelSize);
    auto found = _fonts.find(key);
    if (found != _fonts.end()) return found->second;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, faceIndex);
    // A file that failed is not remembered: it may appear later (assets still being written).
    if (font != nullptr) _fonts.emplace(key, font);
    return font;
}

}  // namespace eng

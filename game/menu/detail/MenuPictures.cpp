/*
 * Turns picker positions and page numbers into picture names, such as "ls_2_1.png" for column 2
 * and row 1, and fetches pictures by name through the shared texture cache.
 */
#include "game/menu/detail/MenuPictures.h"

#include <cstdio>

#include "engine/render/TextureCache.h"

namespace menu_pictures {

std::string levelImage(int column, int row) {
    char name[32];
    std::snprintf(name, sizeof name, "ls_%d_%d.png", column, row);
    return name;
}

std::string paintPageImage(int page) {
    char name[32];
    std::snprintf(name, sizeof name, "minpaint%d.png", page);
    return name;
}

eng::Texture2D* cachedTexture(const char* name) { return eng::TextureCache::getInstance()->addImage(name); }

}  // namespace menu_pictures

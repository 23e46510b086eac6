#pragma once
// One level of the Stickers game as the content document describes it: its landscape picture, its mode and
// its pieces, in document order.
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/base/RefPtr.h"
#include "game/stickers/Sticker.h"
#include "game/stickers/stickerMode.h"

class StickersLevel {
public:
    // Reads the level whose "key" is the key; false when the document has none. A piece
    // whose picture cannot be loaded is left out and takes no number.
    bool load(const pugi::xml_document& document, int key);
    // The picture and silhouette file names of the level's pieces, in document order, without loading them.
    static std::vector<std::pair<std::string, std::string>> pieceFiles(const pugi::xml_document& document, int key);
    // Reads the level's landscape and mode only, as load does; false when the document has no such level.
    bool loadLandscape(const pugi::xml_document& document, int key);

    // The landscape picture, "<filename>.jpg"; its foreground layer is "<filename>_quinte.png".
    std::string getLandscapeFileName() const { return _landscapeName + ".jpg"; }
    std::string getForegroundFileName() const { return _landscapeName + "_quinte.png"; }
    stickerMode getMode() const { return _mode; }
    // Numbered 0, 1, 2, ... (id and tag); the final position holds the target as fractions of the landscape.
    const std::vector<eng::RefPtr<Sticker>>& getPieces() const { return _pieces; }

private:
    void loadPieces(const pugi::xml_document& document, int key);

    std::string _landscapeName;
    stickerMode _mode = STICKER_MODE_FREE;
    std::vector<eng::RefPtr<Sticker>> _pieces;
};

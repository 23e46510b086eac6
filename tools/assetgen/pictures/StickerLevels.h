#pragma once
// The sticker levels of art/stickers.txt: landscapes, foregrounds and the pieces with their targets.
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct StickerPiece {
    std::string name;   // picture "<name>.png"
    std::string shape;  // silhouette "<shape>.png"
    double x = 0, y = 0;  // target centre, percent of the landscape from the left and from the bottom
    int width = 0, height = 0;
};

struct StickerLevel {
    int key = 0;
    bool album = true;
    std::string name;  // landscape "<name>.jpg"
    int width = 0, height = 0;
    bool foreground = false;  // has "<name>_quinte.png"
    std::vector<StickerPiece> pieces;
};

// The levels in file order; malformed lines are skipped.
std::vector<StickerLevel> readStickerLevels(const std::filesystem::path& file);

}  // namespace assetgen

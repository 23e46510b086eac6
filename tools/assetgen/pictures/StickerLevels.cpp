/*
 * Reads the levels line by line: the first word decides the kind, a level line opens a new entry
 * and piece lines join the latest one, while a file that cannot be opened yields an empty list.
 */
#include "tools/assetgen/pictures/StickerLevels.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace assetgen {

namespace {

bool parseSize(const std::string& text, int& w, int& h) { return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2; }

}  // namespace

std::vector<StickerLevel> readStickerLevels(const std::filesystem::path& file) {
    std::vector<StickerLevel> levels;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "level") {
            StickerLevel level;
            std::string type, size;
            fields >> level.key >> type >> level.name >> size;
            if (!parseSize(size, level.width, level.height)) continue;
            level.album = type == "album";
            // The word counts only with a space on both sides.
            level.foreground = line.find(" foreground ") != std::string::npos;
            levels.push_back(level);
        } else if (kind == "piece" && !levels.empty()) {
            StickerPiece piece;
            std::string sound, word, size;
            // The labels between the numbers are read into word and dropped, as is sound; the
            // order of the fields is fixed.
            fields >> piece.name >> piece.shape >> sound >> word >> piece.x >> word >> piece.y >> word >> size;
            if (parseSize(size, piece.width, piece.height)) levels.back().pieces.push_back(piece);
        }
    }
    return levels;
}

}  // namespace assetgen

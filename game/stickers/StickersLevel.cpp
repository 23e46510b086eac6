/*
 * Turns one level's entry in the content document into a landscape name, a mode and a numbered
 * list of pieces. The level is looked up first and the pieces are built only when it exists, so an
 * unknown key leaves the object unchanged. The file name list comes from the same nodes in the
 * same order, but creates no piece.
 */
#include "game/stickers/StickersLevel.h"

namespace {

constexpr float kPercent = 100;

// The key is a number, so the query text is ours whatever the document holds.
pugi::xpath_node_set figuresOf(const pugi::xml_document& document, int key) {
    const std::string query = "data/livelli/livello[@key='" + std::to_string(key) + "']/figura";
    return document.select_nodes(query.c_str());
}

// A missing attribute reads as an empty string, which leaves just ".png".
std::string pictureOf(const pugi::xml_node& figure) {
    return std::string(figure.attribute("filename").as_string()) + ".png";
}
std::string silhouetteOf(const pugi::xml_node& figure) {
    return std::string(figure.attribute("sagoma").as_string()) + ".png";
}

}  // namespace

bool StickersLevel::load(const pugi::xml_document& document, int key) {
    if (!loadLandscape(document, key)) return false;
    loadPieces(document, key);
    return true;
}

bool StickersLevel::loadLandscape(const pugi::xml_document& document, int key) {
    for (const pugi::xpath_node& node : document.select_nodes("data/livelli/livello")) {
        const pugi::xml_node level = node.node();
        // A level without a readable key counts as key 0; the first match wins.
        if (level.attribute("key").as_int(0) != key) continue;
        _landscapeName = level.attribute("filename").as_string();
        // Any type but "album", a missing one included, means free mode.
        _mode = std::string(level.attribute("type").as_string()) == "album" ? STICKER_MODE_ALBUM
                                                                            : STICKER_MODE_FREE;
        return true;
    }
    return false;
}

std::vector<std::pair<std::string, std::string>> StickersLevel::pieceFiles(const pugi::xml_document& document,
                                                                           int key) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const pugi::xpath_node& node : figuresOf(document, key)) {
        files.emplace_back(pictureOf(node.node()), silhouetteOf(node.node()));
    }
    return files;
}

void StickersLevel::loadPieces(const pugi::xml_document& document, int key) {
    // Loading again replaces the pieces instead of adding to them.
    _pieces.clear();
    for (const pugi::xpath_node& node : figuresOf(document, key)) {
        const pugi::xml_node figure = node.node();
        Sticker* piece = Sticker::create(pictureOf(figure).c_str());
        if (piece == nullptr) continue;
        // The document holds percentages: 45.5 becomes 0.455, and a missing value 0.
        piece->setFinalPosition(eng::Vec2(figure.attribute("x_4_3").as_float(0) / kPercent,
                                          figure.attribute("y_4_3").as_float(0) / kPercent));
        piece->setShapeName(silhouetteOf(figure));
        piece->setSoundName(figure.attribute("soundname").as_string());
        // Counts the pieces kept so far, so numbers have no gaps: if the second of three pictures
        // fails, the third piece gets number 1.
        const int number = static_cast<int>(_pieces.size());
        piece->setIdObject(number);
        piece->setTag(number);
        _pieces.emplace_back(piece);
    }
}

/*
 * Reads one level of the Stickers game from an XML document: the landscape, the mode and the
 * pieces.
 */
#include "game/stickers/StickersLevel.h"

namespace {

constexpr float kPercent = 100;

}  // namespace

// Takes the first level with this key. When there is none it returns false and leaves the earlier
// contents untouched.
bool StickersLevel::load(const pugi::xml_document& document, int key) {
    for (const pugi::xpath_node& node : document.select_nodes("data/livelli/livello")) {
        const pugi::xml_node level = node.node();
        if (level.attribute("key").as_int(0) != key) continue;
        _landscapeName = level.attribute("filename").as_string();
        _mode = std::string(level.attribute("type").as_string()) == "album" ? STICKER_MODE_ALBUM : STICKER_MODE_FREE;
        loadPieces(document, key);
        return true;
    }
    return false;
}

void StickersLevel::loadPieces(const pugi::xml_document& document, int key) {
    // The key is a number, so the query text is ours whatever the document holds.
    const std::string query = "data/livelli/livello[@key='" + std::to_string(key) + "']/figura";
    _pieces.clear();
    for (const pugi::xpath_node& node : document.select_nodes(query.c_str())) {
        const pugi::xml_node figure = node.node();
        const std::string picture = std::string(figure.attribute("filename").as_string()) + ".png";
        Sticker* piece = Sticker::create(picture.c_str());
        if (piece == nullptr) continue;
        // Percent become fractions: 37.5 is stored as 0.375.
        piece->setFinalPosition(eng::Vec2(figure.attribute("x_4_3").as_float(0) / kPercent,
                                          figure.attribute("y_4_3").as_float(0) / kPercent));
        piece->setShapeName(std::string(figure.attribute("sagoma").as_string()) + ".png");
        piece->setSoundName(figure.attribute("soundname").as_string());
        // Numbered by the pieces kept, so a skipped picture leaves no gap and the number is also
        // the index in _pieces.
        const int number = static_cast<int>(_pieces.size());
        piece->setIdObject(number);
        piece->setTag(number);
        _pieces.emplace_back(piece);
    }
}

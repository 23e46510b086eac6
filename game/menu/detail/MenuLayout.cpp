#include "game/menu/detail/MenuLayout.h"

namespace menu_layout {

namespace {
bool isSquare(Shape shape) { return shape == TARVO_Layer::ASPECT_4_3; }
}  // namespace

float titleHeight(Shape shape) { return isSquare(shape) ? 0.18f : 0.14f; }

float titleEnlargement(Shape shape) { return isSquare(shape) ? 1.15f : 1.25f; }

float gameButtonsSplit(Shape shape) {
    switch (shape) {
        case TARVO_Layer::ASPECT_4_3: return 0.38f;
        case TARVO_Layer::ASPECT_16_10:
        case TARVO_Layer::ASPECT_16_9: return 0.395f;
        case TARVO_Layer::ASPECT_18_9: break;
    }
    return 0.4f;
}

float captionX(Shape shape, bool rightHand) {
    switch (shape) {
        case TARVO_Layer::ASPECT_4_3: return rightHand ? 0.48f : 0.5f;
        case TARVO_Layer::ASPECT_16_10:
        case TARVO_Layer::ASPECT_16_9: return rightHand ? 0.435f : 0.55f;
        case TARVO_Layer::ASPECT_18_9: break;
    }
    return rightHand ? 0.36f : 0.62f;
}

float settingsHeight(Shape shape) { return isSquare(shape) ? 0.14f : 0.15f; }

float moreGamesHeight(Shape shape) { return shape == TARVO_Layer::ASPECT_16_10 ? 0.24f : 0.22f; }

float barHeight(Shape shape) { return isSquare(shape) ? 0.64f : 0.75f; }

float barRestHeight(Shape shape) { return isSquare(shape) ? 0.1f : 0.05f; }

eng::Vec2 levelButtonPlace(const eng::Size& bar, int column, int row) {
    const float rows[] = {0.79f, 0.42f, 0.04f};
    return {bar.width * (0.2625f * column - 0.0075f), bar.height * rows[row] - bar.height * 0.05f};
}

eng::Vec2 pageButtonPlace(const eng::Size& bar, int page) {
    const int row = (page - 1) / 5;
    const int column = (page - 1) % 5;
    return {bar.width / 4.5f * column - bar.width * 0.025f, bar.height / 3.6f * row - bar.height * 0.05f};
}

}  // namespace menu_layout

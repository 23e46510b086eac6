/*
 * Creates a covered card from its back picture and later swaps the picture shown; create loads the
 * file first, then resets the state and fits the scale.
 */
#include "game/memory/Card.h"

#include "engine/base/Create.h"
#include "engine/render/TextureCache.h"

Card* Card::create(const char* fileName, const eng::Size& size) {
    auto* card = new Card();
    bool initialised = fileName != nullptr && card->initWithFile(fileName);
    if (!initialised) return eng::autoreleaseIfInitialised(card, false);
    card->setup();
    card->autorelease();
    card->setfilename(fileName);
    float width = card->getContentSize().width;
    // Only the width counts, so the proportions stay: a picture 200 wide for a size of 100 gets
    // scale 0.5.
    if (width > 0) card->setScale(size.width / width);
    return card;
}

void Card::setup() {
    _state = CARD_COVERED;
    _lastCard = false;
    _cardCode = 0;
    _cardType = 0;
    setDiscardTouchOnAlphaChannel(false);
    setPriorityTouch(kTouchPriority);
}

void Card::setImage(const std::string& fileName) {
    setTexture(eng::TextureCache::getInstance()->addImage(fileName));
}

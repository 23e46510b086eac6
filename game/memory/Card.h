#pragma once
// A memory card: a touch object that knows its picture number and whether it lies covered, turning, face up
// or matched.
#include <string>

#include "TARVO/touch/TARVO_TouchObject.h"
#include "game/memory/enCardState.h"

class Card : public TARVO_TouchObject {
public:
    // Cards take touches after the scene-graph buttons.
    static constexpr int kTouchPriority = 1;

    // A covered card of the back picture, scaled to the width of size; null when the picture cannot be had.
    static Card* create(const char* fileName, const eng::Size& size);

    // Free for the owner; the game never sets it.
    virtual int getCardCode() const { return _cardCode; }
    virtual void setCardCode(int code) { _cardCode = code; }
    // The picture number, 1 to 31; two cards of one type are a pair.
    virtual int getCardType() const { return _cardType; }
    virtual void setCardType(int type) { _cardType = type; }
    // Free for the owner; the game never sets it.
    virtual bool getLastCard() const { return _lastCard; }
    virtual void setLastCard(bool lastCard) { _lastCard = lastCard; }
    virtual enCardState getState() const { return _state; }
    virtual void setState(enCardState state) { _state = state; }
    // Covered, numbers cleared, the whole rectangle live, touched after the buttons.
    virtual void setup();

    // Shows the picture, loading it into the texture cache when it is not there yet.
    void setImage(const std::string& fileName);

protected:
    Card() = default;

private:
    int _cardCode = 0;
    int _cardType = 0;
    bool _lastCard = false;
    enCardState _state = CARD_COVERED;
};

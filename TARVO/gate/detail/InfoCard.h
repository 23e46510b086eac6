#pragma once
// One card of the info panel: rows stacked from the top on a stretchable background, each row as wide as
// the card, with margins around and between them.
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class TARVO_Button;
class TARVO_CheckBox;

namespace tarvo_detail {

struct InfoCardStyle {
    float width;
    float margin;
    float textSize;
    float titleSize;
};

// Each add returns false (or null) when a picture or the font cannot be had; the card is then not built.
class InfoCard {
public:
    explicit InfoCard(const InfoCardStyle& style) : _style(style) {}

    // An icon 10 % of the card wide with the title beside it.
    bool addHeader(const char* icon, const std::string& title);
    // A black text wrapped to the card.
    bool addText(const std::string& text);
    // A centred button 60 % of the card wide with a white title 42 % of its height; the title keeps clear of
    // an icon drawn over the left `iconShare` of the button's width.
    TARVO_Button* addBigButton(const char* image, const char* pressedImage, const std::string& title,
                               float iconShare = 0);
    // The text on the left, a switch scaled from 15 % of the card's width at the right margin.
    TARVO_CheckBox* addSwitch(const std::string& text, bool checked);
    // The card, anchored at its bottom-left corner; null when a row or the background failed.
    eng::Node* finish();

private:
    eng::Node* addRow(float height);

    InfoCardStyle _style;
    std::vector<eng::RefPtr<eng::Node>> _rows;
    bool _failed = false;
};

}  // namespace tarvo_detail

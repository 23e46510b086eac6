/*
 * Collects rows of labels, pictures, buttons and switches, then stacks them on one background.
 * Each add method measures and scales its content before it asks addRow for a row, because the
 * row's height is fixed there. _rows keeps the rows alive, in the order from the top, until finish
 * gives them to the card. An add that fails sets _failed, which is not cleared again, so finish
 * returns null however the later adds went.
 */
#include "TARVO/gate/detail/InfoCard.h"

#include <algorithm>

#include "TARVO/touch/TARVO_Button.h"
#include "TARVO/touch/TARVO_CheckBox.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/NineSliceSprite.h"

namespace tarvo_detail {

namespace {

constexpr float kIconShare = 0.10f;
constexpr float kButtonShare = 0.60f;
constexpr float kButtonTitleShare = 0.42f;
constexpr float kButtonTitleWidthShare = 0.9f;
constexpr float kSwitchShare = 0.15f;
const eng::Color3B kTextColor(0, 0, 0);
const eng::Color3B kButtonTitleColor(255, 255, 255);

TARVO_LabelTTF* blackLabel(const std::string& text, const _csFont& font, float size, float width) {
    TARVO_LabelTTF* label =
        TARVO_LabelTTF::create(text, font, size, false, eng::Size(width, 0), eng::Label::HAlignment::kLeft);
    if (label != nullptr) label->setColor(kTextColor);
    return label;
}

// Places the node's left edge at x and its vertical middle at the middle of the row.
void placeLeft(eng::Node* node, eng::Node* row, float x) {
    node->setAnchorPoint(eng::Vec2(0, 0.5f));
    node->setPosition(x, row->getContentSize().height / 2);
    row->addChild(node);
}

}  // namespace

eng::Node* InfoCard::addRow(float height) {
    eng::Node* row = eng::Node::create();
    row->setContentSize(eng::Size(_style.width, height));
    _rows.emplace_back(row);
    return row;
}

bool InfoCard::addHeader(const char* icon, const std::string& title) {
    eng::Sprite* picture = eng::Sprite::create(icon);
    float iconWidth = _style.width * kIconShare;
    // The three margins lie left of the icon, between icon and title, and at the right end. A card
    // 400 wide with margins of 10 has a 40 wide icon at 10 and a title from 60 to 390.
    TARVO_LabelTTF* label =
        blackLabel(title, kFontTrebuchetBold, _style.titleSize, _style.width - 3 * _style.margin - iconWidth);
    if (picture == nullptr || label == nullptr) {
        _failed = true;
        return false;
    }
    picture->setScale(iconWidth / picture->getContentSize().width);
    // The bounding box includes the scale just set; the content size would still be that of the
    // unscaled picture.
    eng::Node* row = addRow(std::max(picture->getBoundingBox().size.height, label->getContentSize().height));
    placeLeft(picture, row, _style.margin);
    placeLeft(label, row, 2 * _style.margin + iconWidth);
    return true;
}

bool InfoCard::addText(const std::string& text) {
    TARVO_LabelTTF* label =
        blackLabel(text, kFontTrebuchet, _style.textSize, _style.width - 2 * _style.margin);
    if (label == nullptr) {
        _failed = true;
        return false;
    }
    placeLeft(label, addRow(label->getContentSize().height), _style.margin);
    return true;
}

TARVO_Button* InfoCard::addBigButton(const char* image, const char* pressedImage, const std::string& title,
                                      float iconShare) {
    TARVO_Button* button = TARVO_Button::create(image, pressedImage, nullptr);
    if (button == nullptr) {
        _failed = true;
        return nullptr;
    }
    // The list sees the touch too, so a drag that starts on the button scrolls it.
    button->setNotPassThrough(false);
    // This size is the one before scaling. The title's size and position below are worked out from
    // it because the label is the button's child and is scaled with it.
    const eng::Size& size = button->getContentSize();
    button->setScale(_style.width * kButtonShare / size.width);
    // A title too long for one line (a web address) is set smaller rather than broken up.
    float titleSize = size.height * kButtonTitleShare;
    // Beside an icon at the left end, the title centres between it and the curve of the right end.
    const float iconWidth = size.width * iconShare;
    // For a button 500 by 100 with an icon share of 0.2, the icon takes 100 and the curve 50,
    // which leaves 350 for the title, centred at 100 + 175 = 275.
    const float titleSpace = size.width - iconWidth - (iconShare > 0 ? size.height / 2 : 0);
    if (TARVO_LabelTTF* measure = TARVO_LabelTTF::create(title, kFontTrebuchetBold, titleSize, false)) {
        float fitting = titleSpace * kButtonTitleWidthShare;
        // Takes the width to grow in step with the font size: with 315 to fit into, a title
        // measured at 420 goes from size 42 to 42 * 315 / 420 = 31.5.
        if (measure->getContentSize().width > fitting) titleSize *= fitting / measure->getContentSize().width;
    }
    button->setText(title, kFontTrebuchetBold, titleSize, false);
    button->setLabelColor(kButtonTitleColor);
    if (eng::Node* label = button->getChildByTag(TARVO_Button::kLabelTag)) {
        label->setPositionX(iconWidth + titleSpace / 2);
    }
    eng::Node* row = addRow(button->getBoundingBox().size.height);
    button->setPosition(_style.width / 2, row->getContentSize().height / 2);
    row->addChild(button);
    return button;
}

TARVO_CheckBox* InfoCard::addSwitch(const std::string& text, bool checked) {
    TARVO_CheckBox* box = TARVO_CheckBox::create("switch_off.png", "switch_on.png", checked);
    float switchWidth = _style.width * kSwitchShare;
    // On a card 400 wide with margins of 10, the switch takes 60, from 330 to 390, and the text
    // runs from 10 to 320 at most, one margin short of it.
    TARVO_LabelTTF* label =
        blackLabel(text, kFontTrebuchet, _style.textSize, _style.width - 3 * _style.margin - switchWidth);
    if (box == nullptr || label == nullptr) {
        _failed = true;
        return nullptr;
    }
    box->setScale(switchWidth / box->getContentSize().width);
    eng::Node* row = addRow(std::max(box->getBoundingBox().size.height, label->getContentSize().height));
    placeLeft(label, row, _style.margin);
    box->setAnchorPoint(eng::Vec2(1, 0.5f));
    box->setPosition(_style.width - _style.margin, row->getContentSize().height / 2);
    row->addChild(box);
    return box;
}

eng::Node* InfoCard::finish() {
    eng::NineSliceSprite* card = _failed ? nullptr : eng::NineSliceSprite::create("cella_info.png");
    if (card == nullptr) return nullptr;
    // One margin at one end and one more for each row: rows of 40 and 60 with margins of 10 give
    // 10 + 50 + 70 = 130.
    float height = _style.margin;
    for (const auto& row : _rows) height += row->getContentSize().height + _style.margin;
    card->setPreferredSize(eng::Size(_style.width, height));
    card->setAnchorPoint(eng::Vec2(0, 0));
    float top = height - _style.margin;
    for (const auto& row : _rows) {
        // Lowered before the row is placed, because the position is the row's bottom edge: in that
        // example the rows go to 80 and 10, which leaves the bottom margin free.
        top -= row->getContentSize().height;
        row->setPosition(0, top);
        card->addChild(row.get());
        top -= _style.margin;
    }
    return card;
}

}  // namespace tarvo_detail

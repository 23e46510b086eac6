/*
 * Assembles the rating popup from a picture that serves as the panel and carries the message, vote
 * button and close button as children. They are laid out in the picture's own size, and one final
 * scale fits everything to the window. A release on the vote button is handed to the selector the
 * owner has set, while closing goes to the base panel.
 */
#include "TARVO/engagement/TARVO_VotePopup.h"

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/touch/TARVO_Button.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "TARVO/touch/_csFont.h"
#include "engine/base/Create.h"
#include "engine/math/Color4B.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kTextSize = 30;
constexpr float kTextWidthShare = 0.9f;
constexpr float kCloseHeightShare = 0.17f;
const eng::Color3B kWhite(255, 255, 255);

}  // namespace

TARVO_VotePopup* TARVO_VotePopup::create(const std::string& text, const std::string& image, float percent) {
    auto* popup = new TARVO_VotePopup();
    return eng::autoreleaseIfInitialised(popup, popup->init(text, image, percent));
}

bool TARVO_VotePopup::init(const std::string& text, const std::string& image, float percent) {
    if (!TARVO_PanelLayer::init())
        return false;
    eng::Sprite* picture = eng::Sprite::create(image);
    _voteButton = TARVO_KidsControlButton2::create("popup_button.png");
    TARVO_Button* close = TARVO_Button::create("vote_close.png");
    // Everything that can be missing is checked before the first addChild(), so a failed init()
    // adds nothing to the layer.
    if (picture == nullptr || _voteButton == nullptr || close == nullptr)
        return false;
    const eng::Size& size = picture->getContentSize();
    TARVO_LabelTTF* message =
        TARVO_LabelTTF::create(text, kFontTrebuchetBold, kTextSize, false,
                               eng::Size(kTextWidthShare * size.width, 0), eng::Label::HAlignment::kCenter);
    if (message == nullptr)
        return false;
    addChild(picture);
    setPanel(picture);

    _voteButton->setText(TARVO_LocalizedString("vota_btn", ""), kFontTrebuchetBold, kTextSize, false);
    _voteButton->setLabelColor(kWhite);
    // Height 0 places the button at the picture's bottom edge.
    _voteButton->setPosition(0.5f * size.width, 0);
    _voteButton->setSelectorRelease(this, eng::selector(&TARVO_VotePopup::onBtnVoteClick));
    picture->addChild(_voteButton);

    close->setPosition(0.98f * size.width, 0.97f * size.height);
    // Sized against the picture and not the window: for a picture 600 high the button becomes 102
    // high in the picture's units, before the final scale.
    close->setScale(kCloseHeightShare * size.height / close->getContentSize().height);
    close->setSelectorPressed(this, eng::selector(&TARVO_VotePopup::onBtnCloseClick));
    picture->addChild(close);

    message->setTextColor(eng::Color4B(kWhite.r, kWhite.g, kWhite.b, 255));
    message->setPosition(0.5f * size.width, 0.33f * size.height);
    picture->addChild(message);

    // Scaling the parent carries the children along, so none needs its own window arithmetic. With
    // percent 80, a window 1000 wide and a picture 400 wide, the scale is 0.8 * 1000 / 400 = 2.
    picture->setScale(percent / 100 * getScreenSize().width / size.width);
    TARVO_Bridge::sharedBridge()->trackEvent("Vote", "Popup", "Open", 0);
    return true;
}

void TARVO_VotePopup::setVoteButtonPressedSelector(eng::Ref* target, eng::SelectorFunction function) {
    _voteSelector = eng::Selector(target, function);
}

// Passes the popup and not the button that was released, so the target can act on the popup
// directly.
void TARVO_VotePopup::onBtnVoteClick(eng::Ref*) {
    _voteSelector(this);
}

void TARVO_VotePopup::onBtnCloseClick(eng::Ref* sender) {
    TARVO_PanelLayer::onBtnCloseClick(sender);
}

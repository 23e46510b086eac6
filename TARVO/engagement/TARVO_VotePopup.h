#pragma once
// The rating popup: a picture with a message, a vote button behind the parental gate and a close button.
#include <string>

#include "TARVO/frame/TARVO_PanelLayer.h"
#include "engine/base/Selector.h"

class TARVO_KidsControlButton2;

class TARVO_VotePopup : public TARVO_PanelLayer {
public:
    // Null when a picture or the font is missing; the panel is percent of the window's width wide.
    static TARVO_VotePopup* create(const std::string& text, const std::string& image, float percent);
    bool init(const std::string& text, const std::string& image, float percent);

    // Called with the popup once the gate was answered right.
    void setVoteButtonPressedSelector(eng::Ref* target, eng::SelectorFunction function);
    void onBtnVoteClick(eng::Ref* sender);
    void onBtnCloseClick(eng::Ref* sender) override;

    TARVO_KidsControlButton2* getVoteButton() const { return _voteButton; }

private:
    TARVO_VotePopup() = default;

    eng::Selector _voteSelector;
    TARVO_KidsControlButton2* _voteButton = nullptr;
};

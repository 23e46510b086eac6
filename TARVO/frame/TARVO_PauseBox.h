#pragma once
// The pause panel of the games: Play goes back to the game, Back leaves it; the back key is Play.
#include "TARVO/frame/TARVO_PanelLayer.h"

class TARVO_Button;

class TARVO_PauseBox : public TARVO_PanelLayer {
public:
    // Null when its pictures are missing.
    static TARVO_PauseBox* create();
    // The background with the two buttons, scaled to 90 % of the window's shorter side; ducks the sound.
    bool init() override;
    // The back key does what Play does, unless the panel is moving.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;

    void setPlayButtonPressedSelector(eng::Ref* target, eng::SelectorFunction function);
    void setBackButtonPressedSelector(eng::Ref* target, eng::SelectorFunction function);
    void setReplayButtonPressedSelector(eng::Ref* target, eng::SelectorFunction function);

    // Each takes every button off the dispatcher, calls its selector with the box, then closes unless the
    // selector took the box away.
    void onBtnPlayClick(eng::Ref* sender);
    void onBtnBackClick(eng::Ref* sender);
    void onBtnReplayClick(eng::Ref* sender);

    TARVO_Button* getPlayButton() const { return _btnPlay; }
    TARVO_Button* getBackButton() const { return _btnBack; }

private:
    TARVO_PauseBox() = default;
    TARVO_Button* addButton(const char* image, float heightShare, void (TARVO_PauseBox::*handler)(eng::Ref*));
    void answer(const eng::Selector& selector);

    eng::Selector _backSelector;
    eng::Selector _playSelector;
    eng::Selector _replaySelector;
    TARVO_Button* _btnBack = nullptr;
    TARVO_Button* _btnPlay = nullptr;
    TARVO_Button* _btnReplay = nullptr;  // a slot; this app makes no replay button
};

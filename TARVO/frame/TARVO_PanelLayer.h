#pragma once
// The base of every panel over a page: a grey veil, content that springs up from below the window, every
// touch to the page blocked, the back key taken over and, when asked, the sound turned down while open.
#include "TARVO/frame/TARVO_Layer.h"
#include "engine/base/Selector.h"

namespace eng {
class Sprite;
}

class TARVO_PanelLayer : public TARVO_Layer {
public:
    // Layer init, the swallowing touch listener, the veil and the two panel positions.
    bool init() override;
    // Puts the panel below the window and springs it in; ducks the sound; takes the back key from the parent.
    void onEnter() override;
    // Restores the sound, gives the back key back and calls the close selector.
    void onExit() override;
    // Claims every touch, so nothing reaches the page underneath.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // The back key closes the panel, unless it is still moving.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;

    // Fades the veil in and springs the panel to its place.
    virtual void runAnimationOnEnter();
    // Stops all input of the panel, drops it below the window and removes the panel layer.
    virtual void runCloseAnimationAndRemove();
    // The close button's and the back key's handler.
    virtual void onBtnCloseClick(eng::Ref* sender);

    virtual const eng::Vec2& getPositionPanelIn() const { return _positionPanelIn; }
    virtual void setPositionPanelIn(const eng::Vec2& position) { _positionPanelIn = position; }
    virtual const eng::Vec2& getPositionPanelOut() const { return _positionPanelOut; }
    virtual void setPositionPanelOut(const eng::Vec2& position) { _positionPanelOut = position; }
    // Period of the elastic ease that brings the panel in.
    virtual float getElasticForceIn() const { return _elasticForceIn; }
    virtual void setElasticForceIn(float period) { _elasticForceIn = period; }
    virtual bool getEnablePanelAnimationOnEnter() const { return _enablePanelAnimationOnEnter; }
    virtual void setEnablePanelAnimationOnEnter(bool enable) { _enablePanelAnimationOnEnter = enable; }
    // Whether music and effects are turned down while the panel is open.
    virtual bool getTurnDownVolume() const { return _turnDownVolume; }
    virtual void setTurnDownVolume(bool turnDown) { _turnDownVolume = turnDown; }
    // Whether the veil fades in and out.
    virtual bool getEnableBckGray() const { return _enableBckGray; }
    virtual void setEnableBckGray(bool enable) { _enableBckGray = enable; }
    // Whether the parent gets its back key back when the panel leaves.
    virtual bool getEnabledManageKeyBackOnExit() const { return _enabledManageKeyBackOnExit; }
    virtual void setEnabledManageKeyBackOnExit(bool enable) { _enabledManageKeyBackOnExit = enable; }
    virtual float getCloseButtonDelay() const { return _closeButtonDelay; }
    virtual void setCloseButtonDelay(float seconds) { _closeButtonDelay = seconds; }
    // Whether the back key closes the panel.
    virtual bool getManageKeyBack() const { return _manageKeyBack; }
    virtual void setManageKeyBack(bool manage) { _manageKeyBack = manage; }

    // Called with the panel as sender when the panel leaves the scene.
    void setClosePanelSelector(eng::Ref* target, eng::SelectorFunction function);
    // The node that slides in and out; set by the subclass.
    eng::Node* getPanel() const { return _panel; }
    eng::Sprite* getBckGray() const { return _bckGray; }

protected:
    TARVO_PanelLayer();
    void setPanel(eng::Node* panel) { _panel = panel; }
    // Whether the panel node is opening, closing or shaking.
    bool isPanelMoving() const;

private:
    eng::Selector _closeSelector;
    eng::Node* _panel = nullptr;  // a child of the subclass's tree
    eng::Sprite* _bckGray = nullptr;
    eng::Vec2 _positionPanelIn;
    eng::Vec2 _positionPanelOut;
    float _elasticForceIn = 0.4f;
    bool _enablePanelAnimationOnEnter = false;
    bool _turnDownVolume = false;
    bool _enableBckGray = true;
    bool _enabledManageKeyBackOnExit = true;
    float _closeButtonDelay = 0;
    bool _manageKeyBack = false;
    bool _closing = false;
};

#pragma once
// A text on a stretchable box over the whole window, with no, one or two buttons, or closing itself after a
// delay, optionally with a second text and an OK button first.
#include <string>

#include "TARVO/frame/TARVO_Layer.h"
#include "engine/base/Selector.h"

namespace eng {
class NineSliceSprite;
}
class TARVO_Button;
class TARVO_LabelTTF;

class TARVO_MessageBox : public TARVO_Layer {
public:
    static constexpr int kTag = 8416;
    static constexpr int kZOrder = 103;

    // A null image means no such button; each returns null when the background or the font is missing.
    static TARVO_MessageBox* create(const std::string& text, const char* image, float widthPercentage);
    static TARVO_MessageBox* create(const std::string& text, const char* image, float widthPercentage,
                                    const char* yesImage, const char* noImage);
    static TARVO_MessageBox* create(const std::string& text, const char* image, float widthPercentage,
                                    float textXPercentage, float textYPercentage);
    // The text is placed at the percentages of the box; the last flag is ignored.
    static TARVO_MessageBox* create(const std::string& text, const char* image, float widthPercentage,
                                    const char* yesImage, const char* noImage, float textXPercentage,
                                    float textYPercentage, bool unusedFlag);

    // Puts the box below the window and springs it in; takes the back key from the parent.
    void onEnter() override;
    // Gives the back key back to the parent.
    void onExit() override;
    // Claims every touch, so nothing reaches the layer underneath.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // The back key answers no, when the box manages it and stands still.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;

    // Call the yes or no selector with the box, then close unless the selector took the box away.
    virtual void onBtnYesClick(eng::Ref* sender);
    virtual void onBtnNoClick(eng::Ref* sender);
    // Whether the owner should leave its parent when the box closes.
    virtual bool getClosePanelNeeded() const { return _closePanelNeeded; }
    virtual void setClosePanelNeeded(bool needed) { _closePanelNeeded = needed; }
    // Whether the back key answers no.
    virtual bool getManageKeyBack() const { return _manageKeyBack; }
    virtual void setManageKeyBack(bool manage) { _manageKeyBack = manage; }

    void runAnimationOnEnter();
    // Disables the buttons, calls the close selector and drops the box out of the window, then removes it.
    void runCloseAnimationAndRemove();
    // After the seconds: closes, or with a timeout text shows it (and an OK button when asked) first.
    void setAutoCloseDelay(float seconds, const std::string& timeoutText, bool showOkOnTimeout);
    // The end of the auto-close delay; a timeout selector may take the box away.
    void closeTimeout();
    void setMessage(const std::string& text);

    void setYesButtonPressedSelector(eng::Ref* target, eng::SelectorFunction function);
    void setNoButtonPressedSelector(eng::Ref* target, eng::SelectorFunction function);
    void setTimeoutSelector(eng::Ref* target, eng::SelectorFunction function);
    void setClosePanelSelector(eng::Ref* target, eng::SelectorFunction function);

    // The node that slides: the nine-slice background, which carries the label and the buttons.
    eng::NineSliceSprite* getBox() const { return _box; }
    TARVO_LabelTTF* getLabel() const { return _label; }
    TARVO_Button* getYesButton() const { return _btnYes; }
    TARVO_Button* getNoButton() const { return _btnNo; }

private:
    TARVO_MessageBox() = default;
    bool init(const std::string& text, const char* image, float widthPercentage, const char* yesImage,
              const char* noImage, float textXPercentage, float textYPercentage);
    TARVO_Button* addButton(const char* image, void (TARVO_MessageBox::*handler)(eng::Ref*));
    void answer(const eng::Selector& selector);
    void setBoxHeight(float height);
    // Scales the box to its share of the window's width, or down to fit the window's height.
    void fitToWindow();
    // Places the label, and the buttons under it when there are any.
    void layoutContents();

    eng::Selector _yesSelector;
    eng::Selector _noSelector;
    eng::Selector _timeoutSelector;
    eng::Selector _closeSelector;
    eng::NineSliceSprite* _box = nullptr;
    eng::Vec2 _positionPanelIn;
    eng::Vec2 _positionPanelOut;
    std::string _yesImage;
    std::string _timeoutText;  // empty when none
    float _widthPercentage = 0;
    bool _showOkOnTimeout = false;
    TARVO_LabelTTF* _label = nullptr;
    TARVO_Button* _btnYes = nullptr;
    TARVO_Button* _btnNo = nullptr;
    eng::Size _boxSize;
    float _textXPercentage = 50;
    float _textYPercentage = 50;
    bool _closePanelNeeded = false;
    bool _manageKeyBack = false;
    bool _closing = false;
};

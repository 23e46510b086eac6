#pragma once
// The push button of every screen: a touch object that clicks, shrinks, tints or shows a second picture
// while held, can toggle alone or in a radio group, and can carry a caption.
#include <string>
#include <vector>

#include "TARVO/touch/TARVO_TouchObject.h"
#include "TARVO/touch/_csFont.h"
#include "engine/math/Color3B.h"
#include "engine/text/Label.h"

class TARVO_LabelTTF;

class TARVO_Button : public TARVO_TouchObject {
public:
    enum enumPressEffect : int { EFFECT_TINT = 0, EFFECT_SCALE = 1, EFFECT_ELASTIC_SCALE = 2 };
    using HAlignment = eng::Label::HAlignment;

    static constexpr int kLabelTag = 967283;
    static constexpr int kPressAnimationTag = 12;
    static constexpr char kDefaultPressSound[] = "space_click_1.mp3";
    static constexpr char kDefaultReleaseSound[] = "space_click_2.mp3";

    // Each returns null when the normal picture cannot be had; a null pressed picture or sound means none.
    static TARVO_Button* create(const char* normalImage);
    static TARVO_Button* create(const char* normalImage, const char* pressedImage, const char* soundTap);
    // The same with names of frames in the sprite-frame cache.
    static TARVO_Button* createWithSpriteFrameName(const char* normalFrame);
    static TARVO_Button* createWithSpriteFrameName(const char* normalFrame, const char* pressedFrame,
                                                   const char* soundTap);

    using TARVO_TouchObject::init;
    // The sprite of the normal picture, the optional hidden pressed picture over it and the press sound.
    virtual bool init(const char* normalImage, const char* pressedImage, const char* soundTap);
    virtual bool initWithSpritesFrameName(const char* normalFrame, const char* pressedFrame, const char* soundTap);
    // The press and release animations of the current effect (tagged kPressAnimationTag).
    virtual void animPressed();
    virtual void animReleased();

    // The press sound; empty plays kDefaultPressSound and makes the release click.
    virtual const std::string& getSoundTap() const { return _soundTap; }
    virtual void setSoundTap(const std::string& soundTap) { _soundTap = soundTap; }
    // Kept for owners; the button never reads it.
    virtual int getFontDimension() const { return _fontDimension; }
    virtual void setFontDimension(int fontDimension) { _fontDimension = fontDimension; }
    // The caption's colour.
    virtual const eng::Color3B& getLabelColor() const { return _labelColor; }
    void setLabelColor(const eng::Color3B& color);
    // The press animation; values other than the three effects animate nothing.
    virtual int getEffect() const { return _effect; }
    virtual void setEffect(int effect) { _effect = effect; }
    // Silences the clicks.
    virtual bool getNoSound() const { return _noSound; }
    virtual void setNoSound(bool noSound) { _noSound = noSound; }
    // The factor of the last scale press (0.95, or 0.985 for large buttons).
    virtual float getPercScale() const { return _percScale; }
    virtual void setPercScale(float percScale) { _percScale = percScale; }
    // The button toggles its switch state on each press.
    virtual bool getSwitchModality() const { return _switchModality; }
    virtual void setSwitchModality(bool switchModality) { _switchModality = switchModality; }
    // The other buttons of a radio group (not retained); the selected one is the one whose state is off.
    virtual const std::vector<TARVO_Button*>& getRadioButtons() const { return _radioButtons; }
    virtual void setRadioButtons(const std::vector<TARVO_Button*>& radioButtons) { _radioButtons = radioButtons; }

    bool getSwitchState() const { return _switchState; }
    // Stores the state; in switch modality a change also shows the pressed or the normal look.
    void setSwitchState(bool on);

    // A caption in the font, wrapped to 94 % of the button's width and aligned; upper turns ASCII letters up.
    void setText(const std::string& text, const _csFont& font, float size, HAlignment alignment, bool upper);
    void setText(const std::string& text, const _csFont& font, float size, bool upper);
    // Puts the label on the button as its only caption, placed by the alignment.
    void setText(TARVO_LabelTTF* label, HAlignment alignment, bool upper);
    void setText(TARVO_LabelTTF* label, bool upper);

    // Takes the current scale as the rest size, then enters as a touch object.
    void onEnter() override;
    void eventPressedInternal(eng::Touch* touch) override;
    void eventReleasedInternal(eng::Touch* touch) override;
    void eventCancelledInternal(eng::Touch* touch) override;

protected:
    TARVO_Button() = default;

    float getBaseScaleX() const { return _baseScaleX; }
    float getBaseScaleY() const { return _baseScaleY; }
    // Plays the sound through the audio wrapper unless the button is silent.
    void playSound(const std::string& sound) const;

private:
    bool initPictures(bool fromFrames, const char* normalImage, const char* pressedImage, const char* soundTap);
    // The scale factor of a press: large buttons shrink less.
    float pressFactor() const;
    void showPressed();
    void showReleased();
    void pressInRadioGroup();

    float _baseScaleX = 1;
    float _baseScaleY = 1;
    eng::Sprite* _pressedImage = nullptr;
    bool _switchState = false;
    std::string _soundTap;
    int _fontDimension = -1;
    eng::Color3B _labelColor{0, 0, 0};
    int _effect = EFFECT_SCALE;
    bool _noSound = false;
    float _percScale = 1;
    bool _switchModality = false;
    std::vector<TARVO_Button*> _radioButtons;
};

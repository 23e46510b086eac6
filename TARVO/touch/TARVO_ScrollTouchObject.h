#pragma once
// An item of a scroll tray: a touch object that darkens while pressed and may sit behind the parental gate.
#include "TARVO/touch/TARVO_TouchObject.h"

class TARVO_ScrollTouchObject : public TARVO_TouchObject {
public:
    static constexpr int kPressAnimationTag = 12;

    // Each returns null when the picture, frame or texture cannot be had.
    static TARVO_ScrollTouchObject* create(const char* fileName);
    // The same; the object registers no touch listener of its own unless useDispatcher.
    static TARVO_ScrollTouchObject* create(const char* fileName, bool useDispatcher);
    // A frame of the sprite-frame cache, by name; the same dispatcher rule.
    static TARVO_ScrollTouchObject* createWithSpriteFrameName(const char* frameName, bool useDispatcher);
    static TARVO_ScrollTouchObject* createWithSpriteFrame(eng::SpriteFrame* frame);
    static TARVO_ScrollTouchObject* createWithTexture(eng::Texture2D* texture);

    // The press tint, when the press effect is enabled and no tint runs.
    void eventPressedInternal(eng::Touch* touch) override;
    // Back to the untinted look, when the press effect is enabled.
    void eventReleasedInternal(eng::Touch* touch) override;
    void eventCancelledInternal(eng::Touch* touch) override;

    // Tints to grey over 0.1 s, and back (tagged kPressAnimationTag).
    virtual void animPressed();
    virtual void animReleased();

    // Whether a press darkens the item; off by default.
    virtual bool getPressEffectEnabled() const { return _pressEffectEnabled; }
    virtual void setPressEffectEnabled(bool enabled) { _pressEffectEnabled = enabled; }
    // Whether the tray puts a parental gate in front of the item's release; off by default, read at load.
    virtual bool getKidsControlEnabled() const { return _kidsControlEnabled; }
    virtual void setKidsControlEnabled(bool enabled) { _kidsControlEnabled = enabled; }

protected:
    TARVO_ScrollTouchObject() = default;

private:
    void tintTo(uint8_t grey);

    bool _pressEffectEnabled = false;
    bool _kidsControlEnabled = false;
};

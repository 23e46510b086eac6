#pragma once
// A touch object that casts a soft drop shadow of its own picture, so that a lifted piece looks raised.
#include "TARVO/touch/TARVO_TouchObject.h"
#include "engine/math/Size.h"

class TARVO_TouchObjectShadow : public TARVO_TouchObject {
public:
    static constexpr uint8_t kShownOpacity = 60;
    // Hidden shadows keep a trace of opacity rather than none.
    static constexpr uint8_t kHiddenOpacity = 1;
    static constexpr float kFadeSeconds = 0.1f;

    // Each returns null when the picture or frame cannot be had; the name is recorded as file name.
    static TARVO_TouchObjectShadow* create(const char* fileName);
    static TARVO_TouchObjectShadow* createWithSpriteFrameName(const char* frameName);

    // The shadow sprite, a child behind the picture; null until first shown.
    virtual eng::Sprite* getShadow() const { return _shadow.get(); }
    // Puts the sprite in the old shadow's place (null takes the shadow away).
    virtual void setShadow(eng::Sprite* shadow);

    // Fades the shadow in, making it on first use from the object's current picture.
    void showShadow();
    // Fades a shown shadow out, keeping it for the next show.
    void hideShadow();
    bool isShadowShown() const { return _shadowShown; }

protected:
    TARVO_TouchObjectShadow();
    // The window size when the object was made.
    const eng::Size& getScreenSize() const { return _screenSize; }

private:
    void fadeShadowTo(uint8_t opacity);

    bool _shadowShown = false;
    eng::Size _screenSize;
    eng::RefPtr<eng::Sprite> _shadow;
};

#pragma once
// A soap bubble of the Stickers game: it rises from below the screen, swaying, and pops when tapped. The game
// state counts the bubbles alive.
#include "TARVO/touch/TARVO_TouchObject.h"
#include "engine/math/Rect.h"

class BubbleObject : public TARVO_TouchObject {
public:
    // No more bubbles live at once.
    static constexpr int kMaxBubbles = 80;

    // A bubble at a random point of the area, scaled to the width, counted alive, popped by a touch; null
    // without "bolla.png".
    static BubbleObject* create(const eng::Rect& area, float width);

    virtual bool getAnimating() const { return _animating; }
    virtual void setAnimating(bool animating) { _animating = animating; }
    // The opacity it was given, from 115 to 190.
    virtual float getAlpha() const { return _alpha; }
    virtual void setAlpha(float alpha) { _alpha = alpha; }
    virtual float getRadius() const { return _radius; }
    virtual void setRadius(float radius) { _radius = radius; }
    virtual float getPar1() const { return _par1; }
    virtual void setPar1(float value) { _par1 = value; }
    virtual float getPar2() const { return _par2; }
    virtual void setPar2(float value) { _par2 = value; }
    // Popped or risen out of sight: no longer counted.
    virtual bool getDead() const { return _dead; }
    virtual void setDead(bool dead) { _dead = dead; }
    // Counts the bubble alive and tags it with the count before it.
    virtual void setup();

    // Starts the rise to above the window, with a sway of its own; a second call does nothing.
    void moveUp();
    // The tap: "bubble.mp3", and the bubble goes.
    void pop(eng::Ref* sender);
    // The top is reached: the bubble goes.
    void endAnim();

protected:
    BubbleObject() = default;

private:
    // No longer counted, and off the scene.
    void leave();

    bool _animating = false;
    float _alpha = 0;
    float _radius = 0;
    float _par1 = 0;
    float _par2 = 0;
    bool _dead = false;
};

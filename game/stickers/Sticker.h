#pragma once
// A piece of the Stickers game: a picture dragged from the tray onto the landscape, where it snaps into its
// silhouette (its final position) or stays where it is dropped.
#include <string>

#include "TARVO/touch/TARVO_TouchObjectShadow.h"

class Sticker : public TARVO_TouchObjectShadow {
public:
    // Touch priority of a piece, above the tray's.
    static constexpr int kPriorityTouch = 3;

    // Each returns null when the picture cannot be had; only the file form records a file name.
    static Sticker* create(const char* fileName);
    static Sticker* create(eng::Texture2D* texture);

    // Whether a distance is close enough to a target to snap: below 9 % of the window height.
    static bool isWithinSnapDistance(float distance, float windowHeight);
    static float DistanceBetweenTwoPoints(const eng::Vec2& from, const eng::Vec2& to) { return from.distance(to); }

    // A reward animation is running; the piece is then neither animated again nor picked up.
    virtual bool getAnimating() const { return _animating; }
    virtual void setAnimating(bool animating) { _animating = animating; }
    // The silhouette picture, "<sagoma>.png".
    virtual const std::string& getShapeName() const { return _shapeName; }
    virtual void setShapeName(const std::string& name) { _shapeName = name; }
    // The sound file played with the reward animation, as the level data names it.
    virtual const std::string& getSoundName() const { return _soundName; }
    virtual void setSoundName(const std::string& name) { _soundName = name; }
    virtual const eng::Vec2& getOldPosition() const { return _oldPosition; }
    virtual void setOldPosition(const eng::Vec2& position) { _oldPosition = position; }
    // The piece sits in its silhouette.
    virtual bool getIsFinalPosition() const { return _isFinalPosition; }
    virtual void setIsFinalPosition(bool isFinal) { _isFinalPosition = isFinal; }
    // The scale on the landscape, the reference for the size taken while dragged.
    virtual float getOldScale() const { return _oldScale; }
    virtual void setOldScale(float scale) { _oldScale = scale; }
    virtual bool getHasAnimation() const { return _hasAnimation; }
    virtual void setHasAnimation(bool hasAnimation) { _hasAnimation = hasAnimation; }

    // The last step of every reward animation.
    void endAnim();
    // Whether the piece is within snapping distance of its final position.
    bool HitFinalPosition() const;

protected:
    Sticker();

private:
    std::string _shapeName;
    std::string _soundName;
    eng::Vec2 _oldPosition;
    bool _isFinalPosition = false;
    float _oldScale = 0;
    bool _hasAnimation = false;
    bool _animating = false;
};

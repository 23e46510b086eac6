#pragma once
// One finger on the screen, followed from down to up; points are world pixels with y up.
#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace eng {

class Touch : public Ref {
public:
    // An autoreleased touch that starts at the given point.
    static Touch* create(int id, const Vec2& location);

    // The finger's id, unique among the fingers down at the same time.
    int getId() const { return _id; }
    // Where the finger is now.
    const Vec2& getLocation() const { return _location; }
    // Where the finger was before its last move.
    const Vec2& getPreviousLocation() const { return _previousLocation; }
    // Where the finger went down.
    const Vec2& getStartLocation() const { return _startLocation; }
    // The last move: location minus previous location.
    Vec2 getDelta() const { return _location - _previousLocation; }
    // Moves the finger; the old location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    Touch(int id, const Vec2& location);

    int _id;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
};

}  // namespace eng

/*
 * Tracks one finger's points; all three start equal, so the delta is zero until the first move.
 */
#include "engine/input/Touch.h"

#include "engine/base/Create.h"

namespace eng {

Touch* Touch::create(int id, const Vec2& location) { return autoreleased(new Touch(id, location)); }

Touch::Touch(int id, const Vec2& location)
    : _id(id), _location(location), _previousLocation(location), _startLocation(location) {}

void Touch::moveTo(const Vec2& location) {
    // Saved before _location is overwritten, or the delta would be zero.
    _previousLocation = _location;
    _location = location;
}

}  // namespace eng

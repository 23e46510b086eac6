#pragma once
// What a listener is handed along with each delivery; subclasses carry the details.

namespace eng {

class Event {
public:
    enum class Type { kTouch, kKeyboard };

    virtual ~Event() = default;
    Type getType() const { return _type; }

protected:
    explicit Event(Type type) : _type(type) {}

private:
    Type _type;
};

}  // namespace eng

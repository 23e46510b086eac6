#pragma once
// Numbers pointers as a phone does: each pointer that goes down takes the lowest id no held pointer has, so a
// lone finger is 0 whatever device it comes from, and a second finger held with it is 1.
#include <cstdint>
#include <map>
#include <utility>

namespace eng {

class PointerIds {
public:
    // A physical pointer: its device and its number on that device.
    using Pointer = std::pair<int64_t, int64_t>;

    // The id of a pointer going down; one already down keeps its id.
    int press(const Pointer& pointer);
    // The id of a held pointer; -1 when it is not down.
    int find(const Pointer& pointer) const;
    // The id of a pointer lifting, which is free again; -1 when it was not down.
    int release(const Pointer& pointer);
    // Forgets every held pointer (the app lost them all, as in the background).
    void clear() { _held.clear(); }

private:
    std::map<Pointer, int> _held;
};

}  // namespace eng

/*
 * Keeps the held pointers and their ids in one map, which press fills and release empties.
 */
#include "engine/platform/PointerIds.h"

#include <set>

namespace eng {

int PointerIds::press(const Pointer& pointer) {
    auto found = _held.find(pointer);
    if (found != _held.end()) return found->second;
    // Collects the ids in use, then counts up to the first gap: with 0 and 2 held, the next
    // pointer gets 1.
    std::set<int> used;
    for (const auto& entry : _held) used.insert(entry.second);
    int id = 0;
    while (used.count(id) != 0) ++id;
    _held[pointer] = id;
    return id;
}

int PointerIds::find(const Pointer& pointer) const {
    auto found = _held.find(pointer);
    return found == _held.end() ? -1 : found->second;
}

int PointerIds::release(const Pointer& pointer) {
    auto found = _held.find(pointer);
    if (found == _held.end()) return -1;
    int id = found->second;
    _held.erase(found);
    return id;
}

}  // namespace eng

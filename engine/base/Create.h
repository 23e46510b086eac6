#pragma once
// The shapes of every static create(): init the new object, autorelease it on success, delete it on failure.
#include <utility>

namespace eng {

template <typename T, typename... Args>
T* initAndAutorelease(T* object, Args&&... initArguments) {
    if (object != nullptr && object->init(std::forward<Args>(initArguments)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// The same for init steps with their own names: `return autoreleaseIfInitialised(s, s->initWithFile(f));`.
template <typename T>
T* autoreleaseIfInitialised(T* object, bool initialised) {
    if (initialised) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// The same for objects with no init step, whose construction cannot fail: `return autoreleased(new Touch(id, at));`.
template <typename T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

}  // namespace eng

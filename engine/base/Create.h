#pragma once
// The one shape of every static create(): init the new object, autorelease it on success, delete it on failure.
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

}  // namespace eng

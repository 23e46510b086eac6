#pragma once
// A picture file asked of the texture cache, with the size it is drawn at (zero: its own).
#include <string>

#include "engine/math/Size.h"

namespace eng {

struct PictureRequest {
    std::string fileName;
    Size drawnSize;
};

}  // namespace eng

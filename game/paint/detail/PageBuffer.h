#pragma once
// The picture buffer of a colouring page.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/resources/Image.h"

namespace paint_detail {

// The page decoded with 4 bytes a pixel (opaque alpha added to a picture without one): the fill walks
// such rows fastest and the texture takes them as they are. Null when the file cannot be decoded.
eng::RefPtr<eng::Image> loadPageBuffer(const std::string& fileName);

}  // namespace paint_detail

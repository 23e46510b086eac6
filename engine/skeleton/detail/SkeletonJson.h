#pragma once
// Reads the supported subset of the JSON skeleton format (engine/skeleton/README.md).
#include <memory>
#include <string>

#include "engine/skeleton/detail/SkeletonData.h"

namespace eng {
namespace detail {

// The skeleton of the text with lengths and positions times `scale`; null when the text is not JSON, breaks
// the subset, or names a bone, slot or atlas region that does not exist.
std::unique_ptr<SkeletonData> readSkeletonJson(const std::string& text, const Atlas& atlas, float scale);

}  // namespace detail
}  // namespace eng

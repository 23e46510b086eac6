/*
 * Splits the text at its first x and reads both sides as decimal numbers.
 */
#include "desktop/WindowSize.h"

#include <cstdlib>

namespace desktop {

bool parseWindowSize(const std::string& text, int* width, int* height) {
    size_t cross = text.find('x');
    if (cross == std::string::npos) return false;
    char* end = nullptr;
    long w = std::strtol(text.c_str(), &end, 10);
    // For "x600" strtol stops at the cross with w at 0, so the minimum of 16 below rejects it.
    if (end != text.c_str() + cross) return false;
    long h = std::strtol(text.c_str() + cross + 1, &end, 10);
    if (*end != '\0' || w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

}  // namespace desktop

#pragma once
// A window size written as WxH, as the --size option and a script's `size` line give it.
#include <string>

namespace desktop {

// Reads "WxH" with each side from 16 to 8192 pixels; false, leaving both alone, for anything else.
bool parseWindowSize(const std::string& text, int* width, int* height);

}  // namespace desktop

#pragma once
// The four screen shapes the app names pictures after, with the largest screen of each.
#include <array>
#include <string>

namespace assetgen {

struct ScreenShape {
    std::string suffix;  // "_4_3" ...
    int width;           // largest landscape screen of the shape, long side 2160
    int height;
};

inline const std::array<ScreenShape, 4>& screenShapes() {
    static const std::array<ScreenShape, 4> shapes{{
        {"_4_3", 2160, 1620},
        {"_16_10", 2160, 1350},
        {"_16_9", 2160, 1215},
        {"_18_9", 2160, 1080},
    }};
    return shapes;
}

}  // namespace assetgen

#include <gtest/gtest.h>

#include <string>

#include "tests/assets/DecodedImage.h"

namespace asset_checks {
namespace {

// Rows of the picture from its top to its lowest row that is not clear.
int rowsDownToContent(const DecodedImage& image) {
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y)[3] > 0)
                return y + 1;
    return 0;
}

// Clear rows under the picture's content.
int clearRowsAtFoot(const DecodedImage& image) {
    return image.height - rowsDownToContent(image);
}

// Clear rows over the picture's content.
int clearRowsAtTop(const DecodedImage& image) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y)[3] > 0)
                return y;
    return image.height;
}

DecodedImage decoded(const std::string& name) {
    DecodedImage image;
    EXPECT_TRUE(decodeImage(builtAsset(name), image)) << name;
    return image;
}

// The menu draws its grass, tree and leaf over the game buttons; on the widest window of each shape they
// must keep to the foot and the top corners. The buttons are scaled by window height over the shape's
// reference height and stand 0.36 of the window high, the upper pair on the lower one at split.
TEST(MenuPictures, GrassTreeAndLeafLeaveTheGameButtonsInSight) {
    struct Shape {
        const char* suffix;
        float width, height, referenceHeight, split;
    };
    const Shape shapes[] = {{"_4_3", 1110, 768, 768, 0.38f},
                            {"_16_10", 1350, 800, 640, 0.395f},
                            {"_16_9", 2070, 1080, 640, 0.395f},
                            {"_18_9", 2430, 1080, 976, 0.4f}};
    const DecodedImage grass = decoded("quinte_erba.png");
    const DecodedImage tree = decoded("quinte_albero.png");
    const DecodedImage leaf = decoded("quinte_foglia.png");
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.suffix);
        const float grassHeight = (grass.height - clearRowsAtTop(grass)) * shape.width / grass.width;
        for (const char* lower : {"menumainsx2", "menumaindx4"}) {
            const DecodedImage button = decoded(std::string(lower) + shape.suffix + ".png");
            EXPECT_GE(clearRowsAtFoot(button) * shape.height / shape.referenceHeight, grassHeight)
                << lower << " is hidden by the grass";
        }
        const float buttonsTop = shape.height * (shape.split + 0.36f);
        EXPECT_LE(rowsDownToContent(tree) * shape.height / tree.height, shape.height - buttonsTop)
            << "the tree comes down over the upper buttons";
        EXPECT_LE(rowsDownToContent(leaf) * shape.height * 0.33f / leaf.height, shape.height - buttonsTop)
            << "the leaf comes down over the upper buttons";
    }
}

}  // namespace
}  // namespace asset_checks

/*
 * Checks that a picture's size can be read from the header bytes of PNG and JPEG data, and that
 * cut, unknown or empty data gives no size.
 */
#include "engine/resources/PictureSize.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/resources/Image.h"
#include "tests/engine/ImageFixtures.h"

namespace {

using testing_support::PngColour;

// Makes a uniformly grey JPEG from three bytes per pixel, 3 * 33 * 17 = 1683 for the case below.
// It goes through the test's scratch folder because the image is saved to a path.
std::vector<uint8_t> jpegBytes(int width, int height) {
    std::vector<uint8_t> pixels(3 * static_cast<size_t>(width * height), 128);
    eng::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), width, height, false);
    const std::string path = testing_support::scratchDirForThisTest() + "/picture.jpg";
    image.saveToFile(path);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Works on its own copy, so the full picture stays usable for other rows.
std::vector<uint8_t> cut(std::vector<uint8_t> bytes, size_t length) {
    bytes.resize(length);
    return bytes;
}

TEST(PictureSizeTest, HeadersGiveTheSizeTheDecoderWouldDecode) {
    const std::vector<uint8_t> png =
        testing_support::encodePng(7, 5, PngColour::kGrey, std::vector<uint8_t>(35));
    const std::vector<uint8_t> jpeg = jpegBytes(33, 17);
    // A width of 0 marks data that must give no size. A PNG cut to 20 bytes keeps the signature
    // (8), the chunk's length and type (8) and the width (4), but loses the height.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        uint32_t width;
        uint32_t height;
    } cases[] = {
        {"PNG", png, 7, 5},
        {"JPEG", jpeg, 33, 17},
        {"PNG cut inside its header", cut(png, 20), 0, 0},
        {"JPEG cut before its frame", cut(jpeg, 30), 0, 0},
        {"neither", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, 0, 0},
        {"nothing", {}, 0, 0},
    };
    for (const auto& picture : cases) {
        const auto size = eng::PictureSize::declaredBy(picture.bytes.data(), picture.bytes.size());
        EXPECT_EQ(size.has_value(), picture.width > 0) << picture.what;
        if (size) {
            EXPECT_EQ(size->width, picture.width) << picture.what;
            EXPECT_EQ(size->height, picture.height) << picture.what;
        }
    }
}

}  // namespace

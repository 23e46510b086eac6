/*
 * Builds small pictures in memory, has eng::Image decode or save them, and compares sizes, channel
 * counts and pixels with values worked out by hand. PNG input for the decode tests comes from
 * encodePng, so it does not depend on Image's own writer. JPEG input is made by saving raw pixels
 * through Image first, so a broken save also fails the JPEG decode tests. PNG results are compared
 * byte for byte, JPEG results within tolerances because the format is lossy. Tests that need files
 * put them in the scratch folder of the running test.
 */
#include "engine/resources/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/engine/ImageFixtures.h"

namespace {

using testing_support::encodePng;
using testing_support::PngColour;

// Copies the whole buffer, so that one EXPECT_EQ against a vector checks the length as well as the
// bytes.
std::vector<uint8_t> pixelsOf(const eng::Image& image) {
    return std::vector<uint8_t>(image.getData(), image.getData() + image.getDataLen());
}

struct DecodeCase {
    const char* name;
    PngColour colour;
    std::vector<uint8_t> samples;  // 2 x 1 pixels
    std::vector<uint8_t> paletteRgb;
    std::vector<uint8_t> paletteAlpha;
    // 3 or 4; the test also derives the expected hasAlpha() from it, so a case cannot state the
    // two inconsistently.
    int expectedBytesPerPixel;
    std::vector<uint8_t> expectedPixels;
};

class ImageDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// The ASSERT on decoding stops a case early, because the later checks read pixels that a failed
// decode does not have.
TEST_P(ImageDecodeTest, ExpandsEveryPngKindToRgbOrRgba) {
    const DecodeCase& c = GetParam();
    std::vector<uint8_t> png = encodePng(2, 1, c.colour, c.samples, c.paletteRgb, c.paletteAlpha);
    eng::Image image;
    ASSERT_TRUE(image.initWithImageData(png.data(), png.size()));
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getHeight(), 1);
    EXPECT_EQ(image.getBytesPerPixel(), c.expectedBytesPerPixel);
    EXPECT_EQ(image.hasAlpha(), c.expectedBytesPerPixel == 4);
    EXPECT_EQ(pixelsOf(image), c.expectedPixels);
}

// Palette cases list the samples as {1, 0}, so the second entry must come out first: 0, 100, 250
// and then 200, 0, 0. An alpha list follows the entries, not the pixels: with {128, 64} the first
// pixel uses entry 1 and gets 64, the second gets 128. Grey values are repeated over three
// channels, so 180 becomes 180, 180, 180.
INSTANTIATE_TEST_SUITE_P(
    PngKinds, ImageDecodeTest,
    ::testing::Values(
        DecodeCase{"Rgba", PngColour::kRgba, {10, 20, 30, 40, 50, 60, 70, 255}, {}, {}, 4,
                   {10, 20, 30, 40, 50, 60, 70, 255}},
        DecodeCase{"Rgb", PngColour::kRgb, {10, 20, 30, 40, 50, 60}, {}, {}, 3, {10, 20, 30, 40, 50, 60}},
        DecodeCase{"Palette", PngColour::kPalette, {1, 0}, {200, 0, 0, 0, 100, 250}, {}, 3, {0, 100, 250, 200, 0, 0}},
        DecodeCase{"PaletteWithTransparentEntry", PngColour::kPalette, {1, 0}, {200, 0, 0, 0, 100, 250}, {255, 0},
                   4, {0, 100, 250, 0, 200, 0, 0, 255}},
        DecodeCase{"PaletteWithTranslucentEntries", PngColour::kPalette, {1, 0}, {200, 0, 0, 0, 100, 250},
                   {128, 64}, 4, {0, 100, 250, 64, 200, 0, 0, 128}},
        DecodeCase{"Grey", PngColour::kGrey, {0, 180}, {}, {}, 3, {0, 0, 0, 180, 180, 180}},
        DecodeCase{"GreyAlpha", PngColour::kGreyAlpha, {90, 0, 180, 200}, {}, {}, 4, {90, 90, 90, 0, 180, 180, 180, 200}}),
    [](const ::testing::TestParamInfo<DecodeCase>& kind) { return std::string(kind.param.name); });

// The two rows differ in every byte, so a decoder that returned them bottom-up would give 4, 5, 6,
// 1, 2, 3 and fail.
TEST(ImageTest, KeepsRowsTopDown) {
    std::vector<uint8_t> rows = {1, 2, 3, 4, 5, 6};  // 1 x 2 RGB: top row first
    std::vector<uint8_t> png = encodePng(1, 2, PngColour::kRgb, rows);
    eng::Image image;
    ASSERT_TRUE(image.initWithImageData(png.data(), png.size()));
    EXPECT_EQ(pixelsOf(image), rows);
}

TEST(ImageTest, DecodesJpegAsRgb) {
    std::string path = testing_support::scratchDirForThisTest() + "/orange.jpg";
    std::vector<uint8_t> orange;
    // One flat colour keeps the JPEG loss small enough for the tolerance of 6 below.
    for (int i = 0; i < 16 * 16; ++i) orange.insert(orange.end(), {240, 140, 20});
    eng::Image source;
    ASSERT_TRUE(source.initWithRawData(orange.data(), orange.size(), 16, 16, false));
    ASSERT_TRUE(source.saveToFile(path));

    eng::Image decoded;
    ASSERT_TRUE(decoded.initWithImageFile(path));
    EXPECT_EQ(decoded.getBytesPerPixel(), 3);
    EXPECT_EQ(decoded.getWidth(), 16);
    // Pixel (8, 8) of a 16 pixel wide RGB picture starts at byte (8 * 16 + 8) * 3 = 408.
    const uint8_t* centre = decoded.getData() + (8 * 16 + 8) * 3;
    EXPECT_NEAR(centre[0], 240, 6);
    EXPECT_NEAR(centre[1], 140, 6);
    EXPECT_NEAR(centre[2], 20, 6);
}

// A 64 x 32 JPEG, left half red and right half blue, so a scaled decode shows whether columns kept their place.
std::string writeTwoColourJpeg(const std::string& path) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) pixels.insert(pixels.end(), {uint8_t(x < 32 ? 230 : 20), 30, uint8_t(x < 32 ? 20 : 220)});
    }
    eng::Image source;
    // EXPECT is used here because ASSERT macros return without a value and so cannot stand in a
    // function that returns a string.
    EXPECT_TRUE(source.initWithRawData(pixels.data(), pixels.size(), 64, 32, false));
    EXPECT_TRUE(source.saveToFile(path));
    return path;
}

// The size a picture will be drawn at and the decoded size expected for it; a drawn size of 0 x 0
// expects the full picture.
struct ScaleCase {
    int drawnWidth;
    int drawnHeight;
    int expectedWidth;
    int expectedHeight;
};

class JpegScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(JpegScaleTest, DecodesAtTheSmallestScaleThatCoversTheDrawnSize) {
    const ScaleCase& c = GetParam();
    std::string path = writeTwoColourJpeg(testing_support::scratchDirForThisTest() + "/halves.jpg");
    eng::Image decoded;
    ASSERT_TRUE(decoded.initWithImageFile(path, c.drawnWidth, c.drawnHeight));
    EXPECT_EQ(decoded.getWidth(), c.expectedWidth);
    EXPECT_EQ(decoded.getHeight(), c.expectedHeight);
    // Also fixes that rows are packed without padding, which the offsets below rely on.
    EXPECT_EQ(decoded.getDataLen(), static_cast<size_t>(c.expectedWidth) * c.expectedHeight * 3);
    const int middleRow = decoded.getHeight() / 2;
    // Column 1 and the last column but one, in the middle row. At width 4 these are columns 1 and
    // 2, which meet at the colour border, so the bounds are wide enough for some bleeding between
    // the halves.
    const uint8_t* left = decoded.getData() + (middleRow * decoded.getWidth() + 1) * 3;
    const uint8_t* right = decoded.getData() + (middleRow * decoded.getWidth() + decoded.getWidth() - 2) * 3;
    EXPECT_GT(left[0], 180);
    EXPECT_LT(left[2], 80);
    EXPECT_LT(right[0], 80);
    EXPECT_GT(right[2], 170);
}

// The expected sizes go in eighths of 64 x 32. For 33 x 16, four eighths give a width of 32, one
// too few, so five eighths give 40 x 20. For 8 x 21 the height decides: five eighths give 20, six
// give 24, hence 48 x 24. At 4 x 1 even one eighth, 8 x 4, is twice what is needed and is halved
// again. 100 x 100 shows that a picture is not enlarged.
INSTANTIATE_TEST_SUITE_P(DrawnSizes, JpegScaleTest,
                         ::testing::Values(ScaleCase{0, 0, 64, 32}, ScaleCase{64, 32, 64, 32},
                                           ScaleCase{100, 100, 64, 32}, ScaleCase{32, 16, 32, 16},
                                           ScaleCase{33, 16, 40, 20}, ScaleCase{8, 1, 8, 4},
                                           ScaleCase{4, 1, 4, 2}, ScaleCase{8, 21, 48, 24}));

// A picture twice its drawn size or more is averaged down by the largest whole factor that still covers it.
TEST(ImageTest, APictureDrawnSmallerIsAveragedDownToCoverItsDrawnSize) {
    // 4 x 2 RGBA: the left 2 x 2 block white and opaque, the right one black and half transparent.
    std::vector<uint8_t> samples;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool left = x < 2;
            samples.insert(samples.end(), {uint8_t(left ? 255 : 0), uint8_t(left ? 255 : 0),
                                           uint8_t(left ? 255 : 0), uint8_t(left ? 255 : 128)});
        }
    }
    const std::vector<uint8_t> png = encodePng(4, 2, PngColour::kRgba, samples);
    struct Case {
        int drawnWidth, drawnHeight, width, height;
    };
    // The factor is the smaller of the whole quotients of both sides. 3 x 1 allows only 4 / 3 = 1
    // across, so nothing shrinks; 1 x 1 allows 4 across but 2 down, so the result is 2 x 1. A
    // drawn side of 0, as in 1 x 0, keeps the full size.
    for (const Case& c : {Case{0, 0, 4, 2}, Case{4, 2, 4, 2}, Case{3, 1, 4, 2}, Case{2, 1, 2, 1}, Case{1, 1, 2, 1},
                          Case{1, 0, 4, 2}}) {
        SCOPED_TRACE(std::to_string(c.drawnWidth) + "x" + std::to_string(c.drawnHeight));
        eng::Image image;
        ASSERT_TRUE(image.initWithImageData(png.data(), png.size(), c.drawnWidth, c.drawnHeight));
        EXPECT_EQ(image.getWidth(), c.width);
        EXPECT_EQ(image.getHeight(), c.height);
        EXPECT_EQ(image.getDataLen(), static_cast<size_t>(c.width) * c.height * 4);
        // With factor 2 each output pixel averages one uniform 2 x 2 block, so the result is exact
        // and no colour or alpha may leak between the blocks.
        if (c.width == 2) {
            EXPECT_EQ(pixelsOf(image), (std::vector<uint8_t>{255, 255, 255, 255, 0, 0, 0, 128}));
        }
    }
}

// A palette with a transparency list normally decodes to four channels, but here both entries are
// 255, so the alpha would carry nothing and three channels are expected.
TEST(ImageTest, OpaqueTransparencyEntriesKeepAPaletteRgb) {
    std::vector<uint8_t> png = encodePng(2, 1, PngColour::kPalette, {1, 0}, {200, 0, 0, 0, 100, 250}, {255, 255});
    eng::Image image;
    ASSERT_TRUE(image.initWithImageData(png.data(), png.size()));
    EXPECT_FALSE(image.hasAlpha());
    EXPECT_EQ(pixelsOf(image), (std::vector<uint8_t>{0, 100, 250, 200, 0, 0}));
}

struct SaveCase {
    const char* fileName;
    bool hasAlpha;
};

class ImageSaveTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(ImageSaveTest, PngRoundTripsExactly) {
    const SaveCase& c = GetParam();
    int bytesPerPixel = c.hasAlpha ? 4 : 3;
    std::vector<uint8_t> pixels;
    // The largest case has 24 bytes and 23 * 11 = 253, so no value wraps or repeats and any
    // swapped channel, pixel or row shows.
    for (int i = 0; i < 3 * 2 * bytesPerPixel; ++i) pixels.push_back(static_cast<uint8_t>(i * 11));
    eng::Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 3, 2, c.hasAlpha));
    std::string path = testing_support::scratchDirForThisTest() + "/" + c.fileName;
    ASSERT_TRUE(image.saveToFile(path));

    eng::Image reread;
    ASSERT_TRUE(reread.initWithImageFile(path));
    EXPECT_EQ(reread.getWidth(), 3);
    EXPECT_EQ(reread.getHeight(), 2);
    EXPECT_EQ(reread.hasAlpha(), c.hasAlpha);
    EXPECT_EQ(pixelsOf(reread), pixels);
}

// The upper-case name checks that the extension is matched without regard to case.
INSTANTIATE_TEST_SUITE_P(Extensions, ImageSaveTest,
                         ::testing::Values(SaveCase{"rgba.png", true}, SaveCase{"rgb.png", false},
                                           SaveCase{"UPPER.PNG", true}));

// The pixels have alpha 100. Blue must stay near 200: had the colours been multiplied by the alpha
// on saving, it would be about 78.
TEST(ImageTest, SavingAsJpegDropsAlphaAndKeepsColours) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 8 * 8; ++i) pixels.insert(pixels.end(), {30, 90, 200, 100});
    eng::Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 8, 8, true));
    std::string path = testing_support::scratchDirForThisTest() + "/blue.jpeg";
    ASSERT_TRUE(image.saveToFile(path));

    eng::Image reread;
    ASSERT_TRUE(reread.initWithImageFile(path));
    EXPECT_FALSE(reread.hasAlpha());
    EXPECT_NEAR(reread.getData()[2], 200, 6);
}

TEST(ImageTest, RefusesToSaveUnknownFormatsOrNothing) {
    std::string folder = testing_support::scratchDirForThisTest();
    std::vector<uint8_t> pixels(4 * 4 * 3, 128);
    eng::Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 4, 4, false));
    EXPECT_FALSE(image.saveToFile(folder + "/picture.bmp"));
    EXPECT_FALSE(image.saveToFile(folder + "/no_extension"));
    // The extension is a known one here, so the refusal comes from the folder that does not exist.
    EXPECT_FALSE(image.saveToFile(folder + "/missing_folder/picture.png"));
    EXPECT_FALSE(eng::Image().saveToFile(folder + "/empty.png"));
}

TEST(ImageTest, BadInputLeavesAnEmptyImage) {
    std::string folder = testing_support::scratchDirForThisTest();
    std::vector<uint8_t> png = encodePng(2, 2, PngColour::kRgb, std::vector<uint8_t>(12, 7));
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::vector<uint8_t> corrupt = png;
    // The first 16 bytes stay whole, that is the PNG signature and the length and type of the
    // header chunk, so the file is still recognised as a PNG and the damage is met during
    // decoding.
    for (size_t i = 16; i < corrupt.size(); ++i) corrupt[i] ^= 0x5A;
    testing_support::writeBytes(folder + "/empty.png", {});
    testing_support::writeBytes(folder + "/truncated.png", truncated);
    testing_support::writeBytes(folder + "/corrupt.png", corrupt);
    testing_support::writeBytes(folder + "/corrupt.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x03, 0x41, 0xFF, 0x00, 0x12});
    std::string text = "not a picture at all";
    testing_support::writeBytes(folder + "/text.png", std::vector<uint8_t>(text.begin(), text.end()));

    for (const char* name : {"missing.png", "empty.png", "truncated.png", "corrupt.png", "corrupt.jpg", "text.png"}) {
        SCOPED_TRACE(name);
        // A new image for each file, so that no case sees the state left by the one before.
        eng::Image image;
        EXPECT_FALSE(image.initWithImageFile(folder + "/" + name));
        EXPECT_TRUE(image.isEmpty());
        EXPECT_EQ(image.getData(), nullptr);
        EXPECT_EQ(image.getDataLen(), 0u);
    }
    eng::Image image;
    EXPECT_FALSE(image.initWithImageData(nullptr, 0));
}

TEST(ImageTest, RawDataMustCoverEveryPixel) {
    // One byte short of the 16 that 2 x 2 RGBA pixels need. The same 15 bytes are enough for RGB,
    // which needs 12, and the length checked at the end shows that the surplus is not kept.
    std::vector<uint8_t> pixels(2 * 2 * 4 - 1, 0);
    eng::Image image;
    EXPECT_FALSE(image.initWithRawData(pixels.data(), pixels.size(), 2, 2, true));
    EXPECT_TRUE(image.isEmpty());
    EXPECT_FALSE(image.initWithRawData(pixels.data(), pixels.size(), 0, 2, false));
    EXPECT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 2, 2, false));
    EXPECT_EQ(image.getDataLen(), 12u);
}

}  // namespace

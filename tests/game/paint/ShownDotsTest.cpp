// The guide dots shown over a page: a dot leaves with its ring once its area has the dot's colour.
#include <gtest/gtest.h>

#include <vector>

#include "engine/resources/Image.h"
#include "game/paint/detail/ShownDots.h"

namespace {

constexpr int kWidth = 12, kHeight = 5;
constexpr unsigned char kRed[] = {230, 57, 70}, kBlue[] = {40, 100, 200};

// Two dots on one row: red at column 2 and blue at column 8, each with a translucent dark ring beside it.
void drawDots(eng::Image& image) {
    std::vector<unsigned char> rgba(kWidth * kHeight * 4, 0);
    auto put = [&](int x, int y, const unsigned char* rgb, unsigned char alpha) {
        unsigned char* p = &rgba[(y * kWidth + x) * 4];
        p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = alpha;
    };
    const unsigned char ring[] = {40, 40, 40};
    put(2, 2, kRed, 255), put(3, 2, kRed, 255), put(1, 2, ring, 150);
    put(8, 2, kBlue, 255), put(9, 2, kBlue, 255), put(10, 2, ring, 150);
    ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), kWidth, kHeight, true));
}

// A white page whose columns from `from` on have the colour.
void paintPage(eng::Image& image, int from, const unsigned char* rgb) {
    std::vector<unsigned char> rgba(kWidth * kHeight * 4, 255);
    for (int y = 0; y < kHeight; ++y)
        for (int x = from; x < kWidth; ++x) std::copy(rgb, rgb + 3, &rgba[(y * kWidth + x) * 4]);
    ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), kWidth, kHeight, true));
}

unsigned char alphaAt(const eng::Image& image, int x, int y) { return image.getData()[(y * kWidth + x) * 4 + 3]; }

TEST(ShownDots, ADotAndItsRingLeaveWhenTheirAreaHasTheDotsColourAndComeBackWithAnother) {
    eng::Image picture;
    drawDots(picture);
    paint_detail::ShownDots dots(picture, {eng::Vec2(2, 2), eng::Vec2(8, 2)});
    ASSERT_NE(dots.image(), nullptr);
    eng::Image white, blueRight, redRight;
    paintPage(white, kWidth, kRed);
    paintPage(blueRight, 6, kBlue);
    paintPage(redRight, 6, kRed);
    EXPECT_FALSE(dots.update(white)) << "a white page hides nothing";

    EXPECT_TRUE(dots.update(blueRight));
    for (int x : {8, 9, 10}) EXPECT_EQ(alphaAt(*dots.image(), x, 2), 0) << x;
    EXPECT_EQ(alphaAt(*dots.image(), 2, 2), 255);
    EXPECT_EQ(alphaAt(*dots.image(), 1, 2), 150);

    EXPECT_TRUE(dots.update(redRight)) << "another colour over the blue area shows its dot again";
    EXPECT_EQ(alphaAt(*dots.image(), 8, 2), 255);
    EXPECT_EQ(alphaAt(*dots.image(), 10, 2), 150);
}

}  // namespace

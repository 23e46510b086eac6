// The two-player Memory scores are white digits top-aligned in the toolbar at 30 % and 47 % from its top;
// behind them the toolbar's pills must give white a contrast of at least 4.5:1 (the WCAG text minimum).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/assets/DecodedImage.h"

namespace asset_checks {
namespace {

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const std::uint8_t* rgb) {
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
}

double contrastWithWhite(const std::uint8_t* rgb) { return 1.05 / (luminance(rgb) + 0.05); }

TEST(ScorePills, WhiteDigitsStandOutOnBothPills) {
    DecodedImage toolbar;
    ASSERT_TRUE(decodeImage(builtAsset("scoretoolbar.png"), toolbar));
    // Where the digits fall in the score labels (the middle 80 % of the width, a tenth of the height
    // below each label's top): the lightest pixel there decides.
    for (double top : {0.30, 0.47}) {
        SCOPED_TRACE(top);
        double worst = 21;
        const int y0 = static_cast<int>((top + 0.02) * toolbar.height), y1 = static_cast<int>((top + 0.07) * toolbar.height);
        const int x0 = static_cast<int>(0.32 * toolbar.width), x1 = static_cast<int>(0.48 * toolbar.width);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                ASSERT_EQ(toolbar.at(x, y)[3], 255) << x << "," << y << " is not on a pill";
                worst = std::min(worst, contrastWithWhite(toolbar.at(x, y)));
            }
        EXPECT_GE(worst, 4.5);
    }
}

}  // namespace
}  // namespace asset_checks

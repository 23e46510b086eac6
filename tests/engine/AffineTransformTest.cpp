/*
 * Checks the 2D transform by mapping known points and one rectangle and comparing the results
 * within 1e-4; y points up, so a clockwise quarter turn takes the x axis to negative y.
 */
#include <gtest/gtest.h>

#include "engine/math/AffineTransform.h"

namespace {

using eng::AffineTransform;
using eng::Vec2;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(AffineTransform, RotationIsClockwise) {
    expectNear(AffineTransform::rotationClockwise(90).apply(Vec2(1, 0)), Vec2(0, -1));
}

TEST(AffineTransform, SkewShearsAlongEachAxis) {
    expectNear(AffineTransform::skewing(45, 0).apply(Vec2(0, 2)), Vec2(2, 2));
    expectNear(AffineTransform::skewing(0, 45).apply(Vec2(3, 0)), Vec2(3, 3));
}

TEST(AffineTransform, InverseUndoesComposition) {
    AffineTransform t = AffineTransform::translation(5, -3) * AffineTransform::rotationClockwise(30) *
                        AffineTransform::skewing(10, -20) * AffineTransform::scaling(-2, 0.5f);
    expectNear(t.inverse().apply(t.apply(Vec2(7, 11))), Vec2(7, 11));
}

TEST(AffineTransform, RectBoundsCoverRotatedCorners) {
    // A clockwise quarter turn maps (x, y) to (y, -x): the corner (4, 2) lands on (2, -4), so the
    // bounds run over x 0 to 2 and y -4 to 0.
    eng::Rect box = AffineTransform::rotationClockwise(90).apply(eng::Rect(0, 0, 4, 2));
    EXPECT_NEAR(box.getMinX(), 0, 1e-4f);
    EXPECT_NEAR(box.getMaxX(), 2, 1e-4f);
    EXPECT_NEAR(box.getMinY(), -4, 1e-4f);
    EXPECT_NEAR(box.getMaxY(), 0, 1e-4f);
}

}  // namespace

/*
 * Checks that a touch object can read the colour of its own pixel at a point in its own space, and
 * that a press on a transparent pixel can be left to the object below. The fixture places red
 * 40-pixel squares with transparent corners in a scene and wires them to a call log. Tests either
 * ask for a colour directly or send touches and compare the log, which each take empties, so a
 * list covers just the touches since the previous one.
 */
#include <gtest/gtest.h>

#include "TARVO/touch/TARVO_TouchObject.h"
#include "engine/render/Sprite.h"
#include "tests/tarvo/touch/TARVO_TouchObjectTestScene.h"

namespace {

using touch_kit_test::CallLog;
using touch_kit_test::kBlue;
using touch_kit_test::kRed;
using touch_kit_test::LoggingTouchObject;
using Log = std::vector<std::string>;

constexpr int kSize = 40;
constexpr int kCorner = 10;
// Expected both for a cut-away corner and for a point outside the picture.
const eng::Color4B kTransparent(0, 0, 0, 0);

class TouchObjectAlphaTest : public testing::Test {
protected:
    LoggingTouchObject* addObject(int id, float x, float y) {
        LoggingTouchObject* object =
            LoggingTouchObject::create(touch_kit_test::cornerlessTexture(kSize, kCorner, kRed), id, &log);
        touch_kit_test::wireToLog(object, &log);
        object->setPosition(x, y);
        touch.scene()->addChild(object);
        return object;
    }

    touch_kit_test::TouchScene touch;
    CallLog log;
};

struct ProbeCase {
    float x;
    float y;
    bool transparent;
};

// Lets the test framework name a failing case by its point; otherwise it would print the raw bytes
// of the struct.
void PrintTo(const ProbeCase& c, std::ostream* out) { *out << "(" << c.x << ", " << c.y << ")"; }

class TouchObjectProbeTest : public TouchObjectAlphaTest, public testing::WithParamInterface<ProbeCase> {};

// Node points count up from the bottom-left; the corner squares are 10 pixels wide.
TEST_P(TouchObjectProbeTest, ReadsTheObjectsOwnPixelWhateverItsPlacement) {
    LoggingTouchObject* object = addObject(1, 100, 60);
    // Rotation, flip, uneven scale, skew, a moved anchor and a scaled parent all apply at once, so
    // a probe that forgot to undo any of them would read the wrong pixel. The getters below check
    // that probing leaves the placement as it was.
    object->setRotation(30);
    object->setScale(1.5f, -2);
    object->setSkewX(10);
    object->setAnchorPoint(eng::Vec2(0.2f, 0.7f));
    touch.scene()->setScale(0.5f);

    const ProbeCase& c = GetParam();
    EXPECT_EQ(object->getColorForPoint(eng::Vec2(c.x, c.y)), c.transparent ? kTransparent : kRed);
    EXPECT_EQ(object->getPosition(), eng::Vec2(100, 60));
    EXPECT_EQ(object->getRotation(), 30);
    EXPECT_EQ(object->getScaleX(), 1.5f);
    EXPECT_EQ(object->getScaleY(), -2);
    EXPECT_EQ(object->getSkewX(), 10);
    EXPECT_EQ(object->getAnchorPoint(), eng::Vec2(0.2f, 0.7f));
}

// Fractions round down: 9.6 belongs to column 9, still in the corner, while rounding to 10 would
// read red. For the same reason -0.5 is outside; cut to 0 it would read the red pixel at (0, 20).
INSTANTIATE_TEST_SUITE_P(Points, TouchObjectProbeTest,
                         testing::Values(ProbeCase{20, 20, false}, ProbeCase{0, 0, true}, ProbeCase{39, 39, true},
                                         ProbeCase{9, 5, true}, ProbeCase{10, 5, false}, ProbeCase{9.6f, 35, true},
                                         ProbeCase{10.2f, 35, false}, ProbeCase{0, 20, false},
                                         ProbeCase{-0.5f, 20, true}, ProbeCase{45, 20, true}));

TEST_F(TouchObjectAlphaTest, ProbeSeesChildren) {
    LoggingTouchObject* object = addObject(1, 100, 60);
    eng::Sprite* badge = eng::Sprite::createWithTexture(touch_kit_test::cornerlessTexture(8, 0, kBlue));
    badge->setAnchorPoint(eng::Vec2(0, 0));
    badge->setPosition(2, 2);  // over the bottom-left transparent corner
    object->addChild(badge);
    // The 8-pixel badge covers 2..10 on both axes, so (4, 4) lands on it and (1, 1) on the bare
    // corner.
    EXPECT_EQ(object->getColorForPoint(eng::Vec2(4, 4)), kBlue);
    EXPECT_EQ(object->getColorForPoint(eng::Vec2(1, 1)), kTransparent);
}

TEST_F(TouchObjectAlphaTest, ATouchOnATransparentPixelFallsThroughToTheObjectBelow) {
    addObject(1, 60, 60);
    LoggingTouchObject* front = addObject(2, 60, 60);  // covers 40..80, transparent corners 40..50 and 70..80
    front->setDiscardTouchOnAlphaChannel(true);

    // World (45, 45) is pixel (5, 5) of both squares, yet only the front one has the alpha check
    // on.
    touch.tap(45, 45);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "released 1", "eventReleased 1"}));
    EXPECT_TRUE(front->getIsLastTouchOnAlphaChannel());

    // This is pixel (20, 5), between the two bottom corners and therefore red.
    touch.tap(60, 45);
    EXPECT_EQ(log.take(), (Log{"pressed 2", "eventPressed 2", "released 2", "eventReleased 2"}));
    EXPECT_FALSE(front->getIsLastTouchOnAlphaChannel());

    front->setDiscardTouchOnAlphaChannel(false);
    touch.tap(45, 45);
    EXPECT_EQ(log.take(), (Log{"pressed 2", "eventPressed 2", "released 2", "eventReleased 2"}))
        << "without the probe the whole rectangle is live";
    EXPECT_FALSE(front->getIsLastTouchOnAlphaChannel());
}

TEST_F(TouchObjectAlphaTest, AReleaseOnATransparentCornerStillCountsAsInside) {
    LoggingTouchObject* object = addObject(1, 60, 60);
    object->setDiscardTouchOnAlphaChannel(true);
    touch.down(0, 60, 60);
    // The corner lies inside the 40..80 rectangle. The alpha check decides who gets a press, not
    // whether a held finger has left, so the release selector still fires.
    touch.move(0, 45, 45);
    EXPECT_TRUE(object->getIsPressed());
    touch.up(0, 45, 45);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "released 1", "eventReleased 1"}));
}

}  // namespace

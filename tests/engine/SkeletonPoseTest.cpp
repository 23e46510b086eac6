/*
 * Reads a skeleton with one timeline of each tested kind and checks the pose it gives at chosen
 * times, without drawing anything. The skeleton text goes straight to the reader, together with an
 * atlas loaded from the shared fixture. A pose is then built on the resulting data, an animation
 * is applied at a time, and the bone and slot values are compared. The data has to outlive the
 * pose, because slots point at attachments stored in it.
 */
#include "engine/skeleton/detail/SkeletonPose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/skeleton/detail/SkeletonJson.h"
#include "tests/engine/SkeletonFixtures.h"
#include "tests/harness/HeadlessCanvas.h"

namespace {

using eng::detail::SkeletonPose;

// Bone "b" is set up at (5, 0), turned 10 degrees, scaled (2, 1); slot "s" on it shows "red".
const char* const kTimelines = R"({
"bones": [ { "name": "root" }, { "name": "b", "parent": "root", "x": 5, "rotation": 10, "scaleX": 2 } ],
"slots": [ { "name": "s", "bone": "b", "attachment": "red" } ],
"skins": [ { "name": "default", "attachments": { "s": {
  "red": { "width": 8, "height": 8 }, "blue": { "width": 8, "height": 8 } } } } ],
"animations": {
  "keys": {
    "bones": { "b": {
      "rotate": [ { "angle": 0 }, { "time": 1, "angle": 90, "curve": "stepped" }, { "time": 2, "angle": 180 } ],
      "translate": [ { "time": 0.5, "x": 10, "y": 20 }, { "time": 1.5, "x": 30, "y": -20 } ],
      "scale": [ { "curve": 0.25, "c2": 0, "c3": 0.75, "c4": 1 }, { "time": 1, "x": 2, "y": 0.5 } ],
      "shear": [ { "time": 3, "x": 5 } ]
    } },
    "slots": { "s": {
      "color": [ { "color": "ff000080", "curve": "stepped" }, { "time": 1, "color": "00ff00ff" },
                 { "time": 2, "color": "0000ffff" } ],
      "attachment": [ { "time": 1, "name": "blue" }, { "time": 2, "name": null } ]
    } }
  },
  "spin": { "bones": { "b": { "rotate": [ { "angle": 350 }, { "time": 1, "angle": 10 } ] } } }
}
})";

class SkeletonPoseTest : public ::testing::Test {
protected:
    std::unique_ptr<eng::detail::SkeletonData> read(float scale = 1) {
        // The skeleton file is left empty because the text is passed to the reader directly; this
        // call is needed for the page picture and its folder.
        std::string folder = testing_support::writeSkeletonFiles("", testing_support::kPartsAtlas);
        atlas = eng::detail::Atlas::read(testing_support::kPartsAtlas, folder + "/");
        EXPECT_NE(atlas, nullptr);
        // EXPECT_NE lets the function go on, so this return keeps the next line from dereferencing
        // null.
        if (atlas == nullptr) return nullptr;
        return eng::detail::readSkeletonJson(kTimelines, *atlas, scale);
    }

    testing_support::HeadlessCanvas canvas{16, 16};
    // Kept in the fixture and not in read, so that it outlives the skeleton data a test makes from
    // it.
    std::unique_ptr<eng::detail::Atlas> atlas;
};

// The values expected of bone "b" and slot "s" at one time, with the setup pose already included.
struct PoseAt {
    float time;
    float rotation;
    float x;
    float y;
    float scaleX;
    float scaleY;
    // Red, green, blue and alpha from 0 to 1, so the key's alpha of 80 hexadecimal is 128 / 255.
    float colour[4];
    const char* attachment;  // null: none shown
};

// Linear keys move evenly, stepped ones hold, values before the first key are the setup pose's, after
// the last the last key's; bezier curves play as linear.
TEST_F(SkeletonPoseTest, TimelinesSetThePoseAtChosenTimes) {
    std::unique_ptr<eng::detail::SkeletonData> data = read();
    ASSERT_NE(data, nullptr);
    // Rotation and translation add to the setup pose, scale multiplies it, and colour and
    // attachment replace it. At 0.5 s the rotation is 10 + 45 = 55, x is 5 + 10 = 15, and scaleX
    // is 2 x 1.5 = 3. At 1.5 s the stepped rotation still holds 10 + 90 = 100, while the colour is
    // halfway from green to blue.
    const PoseAt cases[] = {
        {0.0f, 10, 5, 0, 2, 1, {1, 0, 0, 128 / 255.0f}, "red"},
        {0.5f, 55, 15, 20, 3, 0.75f, {1, 0, 0, 128 / 255.0f}, "red"},
        {1.0f, 100, 25, 0, 4, 0.5f, {0, 1, 0, 1}, "blue"},
        {1.5f, 100, 35, -20, 4, 0.5f, {0, 0.5f, 0.5f, 1}, "blue"},
        {2.0f, 190, 35, -20, 4, 0.5f, {0, 0, 1, 1}, nullptr},
        {5.0f, 190, 35, -20, 4, 0.5f, {0, 0, 1, 1}, nullptr},
    };
    const auto& slotData = data->slots[0];
    for (const PoseAt& expected : cases) {
        SCOPED_TRACE(expected.time);
        // A fresh pose for each time keeps values of an earlier case from hiding a timeline that
        // sets nothing.
        SkeletonPose pose(*data);
        pose.apply(data->animations.at("keys"), expected.time);
        // Index 1 is "b", the second bone in the text, after the root.
        const SkeletonPose::Bone& bone = pose.getBones()[1];
        EXPECT_NEAR(bone.rotation, expected.rotation, 1e-4);
        EXPECT_NEAR(bone.x, expected.x, 1e-4);
        EXPECT_NEAR(bone.y, expected.y, 1e-4);
        EXPECT_NEAR(bone.scaleX, expected.scaleX, 1e-4);
        EXPECT_NEAR(bone.scaleY, expected.scaleY, 1e-4);
        const SkeletonPose::Slot& slot = pose.getSlots()[0];
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(slot.colour[i], expected.colour[i], 1e-4) << i;
        if (expected.attachment == nullptr) {
            EXPECT_EQ(slot.attachment, nullptr);
        } else {
            // Compares addresses: the slot must point at the very attachment stored under that
            // name in the skeleton data.
            EXPECT_EQ(slot.attachment, &slotData.attachments.at(expected.attachment));
        }
    }
}

TEST_F(SkeletonPoseTest, RotationTakesTheShorterWayBetweenKeys) {
    std::unique_ptr<eng::detail::SkeletonData> data = read();
    ASSERT_NE(data, nullptr);
    SkeletonPose pose(*data);
    pose.apply(data->animations.at("spin"), 0.25f);  // 350 -> 10 through 0: 355, not 265
    // The 10 is the setup rotation. The remainder folds the difference into -180 to 180, so 5 and
    // 365 degrees count as the same result.
    EXPECT_NEAR(std::remainder(pose.getBones()[1].rotation - (10 + 355), 360.0f), 0, 1e-3);
}

TEST_F(SkeletonPoseTest, LengthIsTheLatestKeyIgnoredTimelinesIncluded) {
    std::unique_ptr<eng::detail::SkeletonData> data = read();
    ASSERT_NE(data, nullptr);
    // The lone shear key at 3 s sets the length, although the other timelines end at 2 s or
    // earlier.
    EXPECT_FLOAT_EQ(data->animations.at("keys").duration, 3);
    EXPECT_FLOAT_EQ(data->animations.at("spin").duration, 1);
}

TEST_F(SkeletonPoseTest, ScaleAppliesToSetupAndTranslateKeys) {
    std::unique_ptr<eng::detail::SkeletonData> data = read(2);
    ASSERT_NE(data, nullptr);
    SkeletonPose pose(*data);
    pose.apply(data->animations.at("keys"), 0.5f);
    // Lengths double: the setup x of 5 becomes 10 and the key's x of 10 becomes 20. The bone's
    // scaleX is a ratio, so it stays 2 x 1.5 = 3.
    EXPECT_NEAR(pose.getBones()[1].x, 10 + 20, 1e-4);
    EXPECT_NEAR(pose.getBones()[1].y, 40, 1e-4);
    EXPECT_NEAR(pose.getBones()[1].scaleX, 3, 1e-4);
}

}  // namespace

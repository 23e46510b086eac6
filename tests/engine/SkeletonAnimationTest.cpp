/*
 * Builds a skeleton node from files on disk, runs it in a scene under a simulated clock, and
 * checks its completion listeners, its poses and the pixels it draws. The files are written first,
 * because that step also sets the search path through which loading finds them; the tests then
 * step frames and read back track entries or pixels. World y runs up while window rows run down,
 * so pixel checks go through a flipping helper. The load tests swap a piece of a working skeleton
 * or atlas for a broken one and expect null.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "tests/engine/SkeletonFixtures.h"
#include "tests/harness/AppHarness.h"

namespace {

using testing_support::AppHarness;
using testing_support::kArmSkeleton;
using testing_support::kPartsAtlas;
using testing_support::replaced;
using testing_support::writeSkeletonFiles;

// Opaque black is what the tests expect wherever nothing is drawn, so it also shows where a square
// ends or that it has moved away.
const eng::Color4B kBlack(0, 0, 0, 255);
const eng::Color4B kRed(255, 0, 0, 255);
const eng::Color4B kBlue(0, 0, 255, 255);

// An animation of the given length that nudges the root, with the complete-listener cases' names.
std::string skeletonWithAnimations(float length) {
    // The first key has no x, so the root starts at its setup place. The time of the last key sets
    // the length: 1.0f is written as 1.000000.
    std::string keys = R"([ { "time": 0 }, { "time": )" + std::to_string(length) + R"(, "x": 4 } ])";
    // The text to replace must match the fixture character for character, or replaced fails the
    // test. The added "other" lasts 2 s, the time of its single key.
    return replaced(
        kArmSkeleton,
        R"("animation": { "bones": { "hand": { "translate": [ { "time": 0 }, { "time": 1, "x": 20 } ] } } })",
        R"("animation": { "bones": { "root": { "translate": )" + keys + R"( } } },
                       "other": { "bones": { "arm": { "rotate": [ { "time": 2, "angle": 10 } ] } } })");
}

class SkeletonAnimationTest : public ::testing::Test {
protected:
    // The skeleton of the files at (100, 50) in a running scene of a 200 x 200 window.
    eng::SkeletonAnimation* showSkeleton(const std::string& json = kArmSkeleton) {
        writeSkeletonFiles(json, kPartsAtlas);
        eng::SkeletonAnimation* skeleton =
            eng::SkeletonAnimation::createWithFiles("skeleton.json", "parts.atlas");
        // EXPECT is used because ASSERT cannot return from a function that yields a value. The
        // null goes back to the caller, whose own ASSERT_NE ends the test.
        EXPECT_NE(skeleton, nullptr);
        if (skeleton == nullptr) return nullptr;
        skeleton->setPosition(100, 50);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(skeleton);
        app.runScene(scene);
        return skeleton;
    }

    // The window pixel at world (x, y), y up.
    eng::Color4B pixelAtWorld(int x, int y) { return app.pixelAt(x, 200 - y); }

    // gtest builds a new fixture object for each test, so each gets its own harness. The height of
    // 200 is also the number pixelAtWorld subtracts from, so the two must change together.
    AppHarness app{200, 200};
};

TEST_F(SkeletonAnimationTest, CompleteListenersFireOnceAtTheAnimationsLength) {
    eng::SkeletonAnimation* skeleton = showSkeleton(skeletonWithAnimations(1.0f));
    ASSERT_NE(skeleton, nullptr);
    eng::TrackEntry* entry = skeleton->setAnimation(0, "animation", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->getAnimationDuration(), 1.0f);
    std::vector<double> entryCalls;
    std::vector<int> nodeCalls;
    // Two listeners watch the same run: this one belongs to the entry, the one below to the node,
    // and both must report the single completion.
    skeleton->setTrackCompleteListener(entry, [&](eng::TrackEntry* done) {
        EXPECT_EQ(done, entry);
        entryCalls.push_back(done->getTrackTime());
    });
    skeleton->setCompleteListener([&](eng::TrackEntry* done) { nodeCalls.push_back(done->getTrackIndex()); });

    // Sixty frames make up the one second: after 59 the track stands near 0.983, short of the end,
    // and the 60th brings it to 1.0.
    app.stepFrames(59);
    EXPECT_TRUE(entryCalls.empty());
    app.stepFrames(1);
    ASSERT_EQ(entryCalls.size(), 1u);
    EXPECT_NEAR(entryCalls[0], 1.0, 1e-6);
    // Three more seconds must bring no second call. The finished entry stays current on its track,
    // and its animation time holds at the end instead of running on.
    app.advance(3);
    EXPECT_EQ(entryCalls.size(), 1u);
    // Comparing the whole vector checks count and track together: one call, from track 0.
    EXPECT_EQ(nodeCalls, std::vector<int>{0});
    EXPECT_EQ(skeleton->getCurrent(0), entry);
    EXPECT_FLOAT_EQ(entry->getAnimationTime(), 1.0f);
}

TEST_F(SkeletonAnimationTest, LoopingAnimationCompletesAtEachLoopEnd) {
    eng::SkeletonAnimation* skeleton = showSkeleton(skeletonWithAnimations(0.5f));
    ASSERT_NE(skeleton, nullptr);
    // Track 1 plays while nothing was set on track 0, so completion must not depend on a lower
    // track being in use.
    eng::TrackEntry* entry = skeleton->setAnimation(1, "animation", true);
    ASSERT_NE(entry, nullptr);
    int calls = 0;
    skeleton->setTrackCompleteListener(entry, [&](eng::TrackEntry*) { ++calls; });

    // The 0.5 s loop ends on frame 30, so 29 frames give no call yet.
    app.stepFrames(29);
    EXPECT_EQ(calls, 0);
    app.stepFrames(1);
    EXPECT_EQ(calls, 1);
    // Another 60 frames are 1 s, which is two more loops, so the count goes from 1 to 3.
    app.stepFrames(60);
    EXPECT_EQ(calls, 3);
    // At 1.5 s the wrapped time is back at 0; a value just below 0.5 would mean the loop had not
    // turned over yet.
    EXPECT_NEAR(entry->getAnimationTime(), 0, 1e-4);
}

// The listener's own entry goes away while it runs; the node plays on with the new one.
TEST_F(SkeletonAnimationTest, ListenerMayReplaceItsOwnAnimation) {
    eng::SkeletonAnimation* skeleton = showSkeleton(skeletonWithAnimations(0.5f));
    ASSERT_NE(skeleton, nullptr);
    std::vector<std::string> completed;
    skeleton->setCompleteListener([&](eng::TrackEntry* done) {
        // The name is stored as a string before setAnimation replaces the entry, and done is not
        // touched after that.
        completed.push_back(done->getAnimationName());
        // Without the name check, the end of "other" would start it afresh.
        if (done->getAnimationName() == "animation") skeleton->setAnimation(0, "other", false);
    });
    skeleton->setAnimation(0, "animation", false);

    // This just reaches the end of the 0.5 s animation, so the listener has already swapped the
    // entry when the track is read. The 2 s further down are the full length of "other".
    app.advance(0.5);
    ASSERT_NE(skeleton->getCurrent(0), nullptr);
    EXPECT_EQ(skeleton->getCurrent(0)->getAnimationName(), "other");
    app.advance(2);
    EXPECT_EQ(completed, (std::vector<std::string>{"animation", "other"}));
}

// The scene held the node's last reference; the update that called the listener finishes safely.
TEST_F(SkeletonAnimationTest, ListenerMayRemoveTheNode) {
    eng::SkeletonAnimation* skeleton = showSkeleton(skeletonWithAnimations(0.5f));
    ASSERT_NE(skeleton, nullptr);
    int calls = 0;
    // Looping for 2 s at 0.5 s a loop would complete four times, so a count of 1 shows that the
    // node stops playing once it has left the scene.
    skeleton->setAnimation(0, "animation", true);
    skeleton->setCompleteListener([&](eng::TrackEntry*) {
        ++calls;
        skeleton->removeFromParent();
    });
    // After this the skeleton pointer may refer to a destroyed node, so the test looks at nothing
    // but its own counter.
    app.advance(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationOrTrackChangesNothing) {
    eng::SkeletonAnimation* skeleton = showSkeleton();
    ASSERT_NE(skeleton, nullptr);
    eng::TrackEntry* entry = skeleton->setAnimation(0, "animation", true);
    // An unknown name and a negative track both return null and must leave the looping entry in
    // place, which the getCurrent check on track 0 confirms.
    EXPECT_EQ(skeleton->setAnimation(0, "missing", false), nullptr);
    EXPECT_EQ(skeleton->setAnimation(-1, "animation", false), nullptr);
    EXPECT_EQ(skeleton->getCurrent(0), entry);
    EXPECT_EQ(skeleton->getCurrent(1), nullptr);
    // No expectation follows: the test passes if a null entry is taken without a crash.
    skeleton->setTrackCompleteListener(nullptr, [](eng::TrackEntry*) {});
}

// The setup pose: the red square on the root at the node's position, the blue one 40 up the upright arm.
TEST_F(SkeletonAnimationTest, BonesPlaceTheirAttachmentsThroughTheHierarchy) {
    // The node's position moves the root to (100, 50), so the red square covers x 90 to 110 and y
    // 40 to 60. The arm starts at (150, 50) and points up, which turns the hand's x of 40 into
    // height: the hand is at (150, 90), and the blue square covers x 145 to 155 and y 85 to 95.
    // The pixels are picked just inside and just outside these edges.
    ASSERT_NE(showSkeleton(), nullptr);
    EXPECT_EQ(pixelAtWorld(91, 41), kRed);
    EXPECT_EQ(pixelAtWorld(108, 58), kRed);
    EXPECT_EQ(pixelAtWorld(112, 50), kBlack);
    EXPECT_EQ(pixelAtWorld(146, 86), kBlue);
    EXPECT_EQ(pixelAtWorld(153, 93), kBlue);
    EXPECT_EQ(pixelAtWorld(156, 90), kBlack);
    // This point lies on the arm below the hand, where no slot shows a picture.
    EXPECT_EQ(pixelAtWorld(150, 80), kBlack);
}

TEST_F(SkeletonAnimationTest, AnimationMovesTheBoneOnTheSimulatedClock) {
    eng::SkeletonAnimation* skeleton = showSkeleton();
    ASSERT_NE(skeleton, nullptr);
    skeleton->setAnimation(0, "animation", false);
    app.advance(0.5);  // the hand is 10 further along the arm: up
    // The square is now centred on (150, 100) and covers y 95 to 105. At rest it covered 85 to 95,
    // so black at 88 shows that it moved and left nothing behind.
    EXPECT_EQ(pixelAtWorld(150, 103), kBlue);
    EXPECT_EQ(pixelAtWorld(150, 88), kBlack);
    // The clock now reads 1.5 s, past the 1 s end. The hand holds its last key, 20 along the arm,
    // so the square covers y 105 to 115.
    app.advance(1);
    EXPECT_EQ(pixelAtWorld(150, 113), kBlue);
    EXPECT_EQ(pixelAtWorld(150, 103), kBlack);
}

TEST_F(SkeletonAnimationTest, NodeAndSlotColourAndOpacityTintWhatItDraws) {
    // The final 80 is hexadecimal for an alpha of 128. It is set on the body's slot alone, so the
    // two squares end up with different opacities.
    eng::SkeletonAnimation* skeleton =
        showSkeleton(replaced(kArmSkeleton, R"("bone": "root", "attachment")",
                              R"("bone": "root", "color": "ffffff80", "attachment")"));
    ASSERT_NE(skeleton, nullptr);
    skeleton->setOpacity(128);
    skeleton->setColor(eng::Color3B(255, 255, 0));
    app.stepFrames(1);
    eng::Color4B body = pixelAtWorld(100, 50);  // red at a quarter of full opacity
    // Slot and node opacity multiply: 255 x 128/255 x 128/255 is about 64 over black. The
    // tolerance leaves room for rounding.
    EXPECT_NEAR(body.r, 64, 2);
    EXPECT_EQ(body.b, 0);
    eng::Color4B tip = pixelAtWorld(150, 90);  // blue at half opacity, its blue taken out by the yellow tint
    EXPECT_EQ(tip.b, 0);

    // White leaves colours as they are, so the blue comes back at the node's half opacity: 255 x
    // 128/255 is 128.
    skeleton->setColor(eng::Color3B::kWhite);
    app.stepFrames(1);
    EXPECT_NEAR(pixelAtWorld(150, 90).b, 128, 2);
}

// A wrapping node that cascades its opacity, as the logo's holder does.
TEST_F(SkeletonAnimationTest, CascadedOpacityOfAParentReachesTheDrawing) {
    // Built by hand because showSkeleton would put the node straight into the scene, without a
    // holder between them.
    writeSkeletonFiles(kArmSkeleton, kPartsAtlas);
    eng::SkeletonAnimation* skeleton =
        eng::SkeletonAnimation::createWithFiles("skeleton.json", "parts.atlas");
    ASSERT_NE(skeleton, nullptr);
    eng::Node* holder = eng::Node::create();
    holder->setCascadeOpacityEnabled(true);
    // The holder carries the position and the skeleton stays at the holder's origin, so the red
    // square is still centred on (100, 50).
    holder->setPosition(100, 50);
    holder->addChild(skeleton);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(holder);
    app.runScene(scene);

    holder->setOpacity(0);
    app.stepFrames(1);
    EXPECT_EQ(pixelAtWorld(100, 50), kBlack);
    // Going back to full opacity shows that the black came from the holder's opacity and not from
    // a drawing that was missing anyway.
    holder->setOpacity(255);
    app.stepFrames(1);
    EXPECT_EQ(pixelAtWorld(100, 50), kRed);
}

// The atlas names where the packed picture sat in the original (from its bottom-left): here the top-left
// quarter of a 16 x 16 original, so only the top-left quarter of the 20 x 20 square is drawn.
TEST_F(SkeletonAnimationTest, StrippedRegionKeepsItsPlaceInTheOriginal) {
    // The first match is the red region, so blue keeps its full size. Red's square covers x 90 to
    // 110 and y 40 to 60, and the picture fills x 90 to 100 and y 50 to 60 of it. The two black
    // pixels lie to its right and below it.
    std::string atlas = replaced(kPartsAtlas, "orig: 8, 8\n  offset: 0, 0", "orig: 16, 16\n  offset: 0, 8");
    writeSkeletonFiles(kArmSkeleton, atlas);
    eng::SkeletonAnimation* skeleton =
        eng::SkeletonAnimation::createWithFiles("skeleton.json", "parts.atlas");
    ASSERT_NE(skeleton, nullptr);
    skeleton->setPosition(100, 50);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(skeleton);
    app.runScene(scene);
    EXPECT_EQ(pixelAtWorld(95, 55), kRed);
    EXPECT_EQ(pixelAtWorld(105, 55), kBlack);
    EXPECT_EQ(pixelAtWorld(95, 45), kBlack);
}

TEST_F(SkeletonAnimationTest, ScaleMultipliesLengthsAndPositions) {
    writeSkeletonFiles(kArmSkeleton, kPartsAtlas);
    eng::SkeletonAnimation* skeleton =
        eng::SkeletonAnimation::createWithFiles("skeleton.json", "parts.atlas", 0.5f);
    ASSERT_NE(skeleton, nullptr);
    skeleton->setPosition(100, 50);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(skeleton);
    app.runScene(scene);
    EXPECT_EQ(pixelAtWorld(125, 70), kBlue);  // the hand at (25, 20) from the node
    EXPECT_EQ(pixelAtWorld(104, 50), kRed);   // the body 10 x 10
    // This pixel is inside the unscaled body, which would reach x 110, but outside the halved one,
    // which ends at 105.
    EXPECT_EQ(pixelAtWorld(107, 50), kBlack);
}

struct BrokenFiles {
    // Becomes part of the test's name, so gtest needs it to be unique and made of letters, digits
    // and underscores.
    const char* name;
    std::string json;
    std::string atlas;
    // False leaves the page picture unwritten, while the atlas still names it.
    bool picture;
};

class SkeletonLoadTest : public ::testing::TestWithParam<BrokenFiles> {
protected:
    testing_support::HeadlessCanvas canvas{16, 16};
};

TEST_P(SkeletonLoadTest, BrokenOrMissingFilesGiveNull) {
    const BrokenFiles& files = GetParam();
    writeSkeletonFiles(files.json, files.atlas, files.picture);
    EXPECT_EQ(eng::SkeletonAnimation::createWithFiles("skeleton.json", "parts.atlas"), nullptr);
}

// Rows start from the fixture where they can and damage one file, so the other cannot be the cause
// of the null. The list is built while gtest registers the tests, before any of them runs.
std::vector<BrokenFiles> brokenFiles() {
    std::string json = kArmSkeleton;
    std::string atlas = kPartsAtlas;
    // The atlas numbers are chosen against a 16 x 8 page with 8 x 8 regions. Moving blue to x 12
    // makes it end at 20, past the page's width of 16, and an original 4 wide cannot hold a
    // picture 8 wide.
    return {
        {"SkeletonNotJson", R"({ "bones": [ { "name": "root" } )", atlas, true},
        {"SkeletonEmpty", "", atlas, true},
        {"SkeletonNestedPastTheReadersLimit", std::string(100000, '['), atlas, true},
        {"SkeletonNotAnObject", "[]", atlas, true},
        {"NoBones", R"({ "slots": [] })", atlas, true},
        {"DuplicateBone", replaced(json, R"("name": "hand")", R"("name": "arm")"), atlas, true},
        {"UnknownParent", replaced(json, R"("parent": "arm")", R"("parent": "leg")"), atlas, true},
        {"SlotOnUnknownBone", replaced(json, R"("bone": "hand")", R"("bone": "foot")"), atlas, true},
        {"NumberAsText", replaced(json, R"("x": 50)", R"("x": "50")"), atlas, true},
        {"BadColour", replaced(json, R"("bone": "root",)", R"("bone": "root", "color": "red",)"), atlas,
         true},
        {"SkinsNotAList", replaced(json, R"("skins": [)", R"("skins": { "default": [)"), atlas, true},
        {"RegionNotInAtlas", replaced(json, R"("blue": { "width")", R"("green": { "width")"), atlas, true},
        {"RegionWithoutSize", replaced(json, R"("width": 10, "height": 10)", "\"width\": 10"), atlas, true},
        {"SkinOfUnknownSlot", replaced(json, R"("tip": { "blue")", R"("toe": { "blue")"), atlas, true},
        {"TimelineOfUnknownBone", replaced(json, R"({ "hand": { "translate")", R"({ "foot": { "translate")"),
         atlas, true},
        {"KeysOutOfOrder",
         replaced(json, R"({ "time": 0 }, { "time": 1, "x": 20 })",
                  R"({ "time": 1, "x": 20 }, { "time": 0 })"),
         atlas, true},
        {"PagePictureMissing", json, atlas, false},
        {"AtlasEmpty", json, "", true},
        {"AtlasFieldBeforeAnyPage", json, "size: 16,8\n" + atlas, true},
        {"RotatedRegion", json, replaced(atlas, "rotate: false", "rotate: true"), true},
        {"RegionOutsideThePage", json, replaced(atlas, "xy: 8, 0", "xy: 12, 0"), true},
        {"RegionLargerThanItsOriginal", json, replaced(atlas, "orig: 8, 8", "orig: 4, 8"), true},
        {"RegionNumbersNotNumbers", json, replaced(atlas, "xy: 8, 0", "xy: eight, 0"), true},
        {"RegionWithoutPlace", json, replaced(atlas, "  xy: 8, 0\n", ""), true},
        {"DuplicateRegion", json, replaced(atlas, "blue\n", "red\n"), true},
    };
}

// Names the tests after their case instead of a bare index, so a failure tells which damage was
// let through.
INSTANTIATE_TEST_SUITE_P(Skeleton, SkeletonLoadTest, ::testing::ValuesIn(brokenFiles()),
                         [](const ::testing::TestParamInfo<BrokenFiles>& param) { return param.param.name; });

TEST(SkeletonLoad, MissingFilesGiveNullAndTheFixtureLoads) {
    testing_support::HeadlessCanvas canvas(16, 16);
    writeSkeletonFiles(kArmSkeleton, kPartsAtlas);
    // One name is wrong at a time. The last check loads the same files under their right names;
    // without it, the nulls of the broken cases would prove little.
    EXPECT_EQ(eng::SkeletonAnimation::createWithFiles("absent.json", "parts.atlas"), nullptr);
    EXPECT_EQ(eng::SkeletonAnimation::createWithFiles("skeleton.json", "absent.atlas"), nullptr);
    EXPECT_NE(eng::SkeletonAnimation::createWithFiles("skeleton.json", "parts.atlas"), nullptr);
}

// A bone may share its name with the key field "time"; the animation's length stays its latest key's.
TEST(SkeletonLoad, BoneNamedTimeLoads) {
    testing_support::HeadlessCanvas canvas(16, 16);
    // The bone list, the slot and the timeline must be renamed together, since a slot or timeline
    // on an unknown bone makes loading fail.
    std::string json = replaced(replaced(replaced(kArmSkeleton, R"("name": "hand")", R"("name": "time")"),
                                         R"("bone": "hand")", R"("bone": "time")"),
                                R"({ "hand": { "translate")", R"({ "time": { "translate")");
    writeSkeletonFiles(json, kPartsAtlas);
    eng::SkeletonAnimation* skeleton =
        eng::SkeletonAnimation::createWithFiles("skeleton.json", "parts.atlas");
    ASSERT_NE(skeleton, nullptr);
    eng::TrackEntry* entry = skeleton->setAnimation(0, "animation", false);
    ASSERT_NE(entry, nullptr);
    // The length must come from the key at time 1, not from the bone entry that is also called
    // "time".
    EXPECT_FLOAT_EQ(entry->getAnimationDuration(), 1);
}

}  // namespace

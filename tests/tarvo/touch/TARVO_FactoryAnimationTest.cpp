// The factory's animations on a running scene, timed on the simulated clock.
#include "TARVO/touch/TARVO_FactoryAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/widgets/SpriteBatchNode.h"
#include "tests/harness/AppHarness.h"

namespace {

using eng::Vec2;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A node that counts the calls of its member function.
class CountingNode : public eng::Node {
public:
    static CountingNode* create() {
        auto* node = new CountingNode();
        node->init();
        node->autorelease();
        return node;
    }
    void bump() { ++calls; }
    int calls = 0;
};

class TARVO_FactoryAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        // A fixed seed makes the draws from this generator repeat from run to run, which the
        // checks on random orders and durations lean on.
        eng::Random::seed(7);
        scene = eng::Scene::create();
        harness.runScene(scene);
    }

    eng::Node* addNode(const Vec2& position) {
        eng::Node* node = eng::Node::create();
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }

    // Tests compare this count before and after a call instead of expecting 1, because effects
    // started earlier may still be listed.
    size_t effectsPlaying() const { return TARVO_AudioEngine::sharedInstance()->getEffectIds().size(); }

    TARVO_FactoryAnimation* factory = TARVO_FactoryAnimation::sharedInstance();
    testing_support::AppHarness harness{kWidth, kHeight};
    eng::Scene* scene = nullptr;
};

// The flip lasts 0.6 s, so 0.65 s is just past its end. Scale x goes from 0.8 to -0.8 and, after
// the second flip, back to 0.8, which means the flip works from the current sign and not towards a
// fixed end value.
TEST_F(TARVO_FactoryAnimationTest, FlipMirrorsOnceAndRestoresTwice) {
    eng::Node* card = addNode(Vec2(100, 100));
    card->setScale(0.8f, 0.5f);
    factory->runFlipSkew(card);
    harness.advance(0.65);
    EXPECT_FLOAT_EQ(card->getScaleX(), -0.8f);
    EXPECT_FLOAT_EQ(card->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(card->getSkewY(), 0);
    EXPECT_EQ(card->getColor(), eng::Color3B(255, 255, 255));
    factory->runFlipSkew(card);
    harness.advance(0.65);
    EXPECT_FLOAT_EQ(card->getScaleX(), 0.8f);
}

// From a card at scale (0.8, 0.5): the skew flip is edge-on at its middle, where the orbit flip has zoomed
// the whole card by 1.15.
TEST_F(TARVO_FactoryAnimationTest, FlipRunsMiddleHalfwayAndEndAfterwardsWithTheSoundAtTheCall) {
    for (bool orbit : {false, true}) {
        SCOPED_TRACE(orbit ? "orbit" : "skew");
        eng::Node* card = addNode(Vec2(100, 100));
        card->setScale(0.8f, 0.5f);
        // The callbacks capture this counter by reference, and the loop below uses it as its own
        // variable, so a callback reads the number of the frame being stepped. It must outlive the
        // actions, which end at frame 36 of the 40 stepped.
        int frame = 0;
        int middleFrame = -1;
        int endFrame = -1;
        Vec2 scaleAtMiddle;
        size_t before = effectsPlaying();
        eng::CallFunc* middle = eng::CallFunc::create([&] {
            middleFrame = frame;
            scaleAtMiddle = Vec2(card->getScaleX(), card->getScaleY());
        });
        eng::CallFunc* end = eng::CallFunc::create([&] { endFrame = frame; });
        if (orbit) {
            factory->runFlipOrbit(card, middle, end);
        } else {
            factory->runFlipSkew(card, middle, end);
        }
        EXPECT_EQ(effectsPlaying(), before + 1) << "the flip sound starts at the call";
        for (frame = 1; frame <= 40; ++frame) harness.stepFrames(1);
        EXPECT_EQ(middleFrame, 18);  // 0.3 s at 60 frames a second
        EXPECT_EQ(endFrame, 36);     // 0.6 s
        // For the orbit flip this is (0.92, 0.575); for the skew flip x is 0 because the card is
        // seen from its edge.
        Vec2 expected = orbit ? Vec2(0.8f * 1.15f, 0.5f * 1.15f) : Vec2(0, 0.5f);
        EXPECT_FLOAT_EQ(scaleAtMiddle.x, expected.x);
        EXPECT_FLOAT_EQ(scaleAtMiddle.y, expected.y);
    }
}

TEST_F(TARVO_FactoryAnimationTest, FlipDarkensTheCardEdgeOn) {
    eng::Node* card = addNode(Vec2(100, 100));
    factory->runFlipSkew(card);
    // Eighteen frames are 0.3 s, half of the flip; a card read at the end would already be white
    // and unskewed again.
    harness.stepFrames(18);
    EXPECT_EQ(card->getColor(), eng::Color3B(55, 55, 55));
    EXPECT_FLOAT_EQ(card->getSkewY(), 15);
}

TEST_F(TARVO_FactoryAnimationTest, ShuffleLandsEveryNodeOnADistinctOldPosition) {
    // With 0 nodes the call must still play its sound, and a single node can only land where it
    // started.
    for (int count : {0, 1, 2, 9}) {
        SCOPED_TRACE(count);
        std::vector<eng::Node*> nodes;
        std::vector<Vec2> before;
        for (int i = 0; i < count; ++i) {
            nodes.push_back(addNode(Vec2(50.0f + 60 * i, 70.0f + 10 * i)));
            before.push_back(nodes.back()->getPosition());
        }
        size_t sounds = effectsPlaying();
        factory->runShuffleCards(nodes);
        EXPECT_EQ(effectsPlaying(), sounds + 1);
        harness.advance(0.85);
        std::vector<Vec2> after;
        for (eng::Node* node : nodes) after.push_back(node->getPosition());
        for (const Vec2& position : after) {
            // One occurrence each plus membership in the old set means the landing places are a
            // permutation of the starting ones.
            EXPECT_EQ(std::count(after.begin(), after.end(), position), 1);
            EXPECT_NE(std::find(before.begin(), before.end(), position), before.end());
        }
    }
}

TEST_F(TARVO_FactoryAnimationTest, ShuffleOrdersAreUniform) {
    // Counts how often the first node lands in each of the three slots. A fair shuffle gives each
    // about 100 of the 300 rounds; the limit of 60 leaves room for chance, yet a shuffle that
    // neglects a slot fails.
    std::vector<int> firstNodeLanding(3, 0);
    for (int round = 0; round < 300; ++round) {
        std::vector<eng::Node*> nodes{addNode(Vec2(0, 0)), addNode(Vec2(100, 0)), addNode(Vec2(200, 0))};
        factory->runShuffleCards(nodes);
        harness.advance(0.85);
        // Slots lie at x = 0, 100 and 200, so the division gives the index 0, 1 or 2. The cast
        // cuts off fractions, so a node resting at 199.9 would be counted in slot 1.
        ++firstNodeLanding[static_cast<size_t>(nodes[0]->getPositionX() / 100)];
        for (eng::Node* node : nodes) node->removeFromParent();
    }
    for (int landings : firstNodeLanding) EXPECT_GT(landings, 60);
}

TEST_F(TARVO_FactoryAnimationTest, ShuffleWithOriginGathersInTheCentreFirst) {
    std::vector<eng::Node*> nodes{addNode(Vec2(10, 10)), addNode(Vec2(700, 500)), addNode(Vec2(300, 40))};
    size_t sounds = effectsPlaying();
    factory->runShuffleCardsWithOrigin(nodes);
    EXPECT_EQ(effectsPlaying(), sounds + 1);
    harness.advance(0.8);
    // At 0.8 s the nodes share one point, so the shuffle that follows has to rely on the positions
    // they had before the gathering.
    for (eng::Node* node : nodes) EXPECT_EQ(node->getPosition(), Vec2(kWidth / 2, kHeight / 2));
    harness.advance(0.85);
    std::vector<Vec2> after;
    for (eng::Node* node : nodes) after.push_back(node->getPosition());
    for (const Vec2& start : {Vec2(10, 10), Vec2(700, 500), Vec2(300, 40)}) {
        EXPECT_EQ(std::count(after.begin(), after.end(), start), 1);
    }
}

TEST_F(TARVO_FactoryAnimationTest, WobbleEndsAtRotationZero) {
    eng::Node* card = addNode(Vec2(100, 100));
    card->setRotation(30);
    factory->runRotationLeftRight(card, 0.5f);
    // After the 0.5 s delay the card takes 0.4 s to reach 8 degrees, 0.8 s to swing to -8 and 0.4
    // s to come to 0, where it stays even though it started at 30. The last step has 0.05 s to
    // spare.
    harness.advance(0.5 + 0.4);
    EXPECT_NEAR(card->getRotation(), 8, 1e-3);
    harness.advance(0.8);
    EXPECT_NEAR(card->getRotation(), -8, 1e-3);
    harness.advance(0.45);
    EXPECT_FLOAT_EQ(card->getRotation(), 0);
    EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
}

TEST_F(TARVO_FactoryAnimationTest, ZoomPulseGrowsByTheFactorAndComesBack) {
    eng::Node* card = addNode(Vec2(100, 100));
    card->setScale(2);
    factory->runZoomInOut(card, 0.2f, true, 1.5f);
    // Delay 0.2 s, then 0.6 s up to 2 x 1.5 = 3 and 0.6 s down to 2: the factor multiplies the
    // node's own scale.
    harness.advance(0.2 + 0.6);
    EXPECT_NEAR(card->getScaleX(), 3, 1e-3);
    harness.advance(0.6);
    EXPECT_NEAR(card->getScaleX(), 2, 1e-3);
    EXPECT_EQ(card->getNumberOfRunningActions(), 1u) << "repeats forever";
}

TEST_F(TARVO_FactoryAnimationTest, DelayedCallRunsOnlyWhileTheNodeStays) {
    CountingNode* staying = CountingNode::create();
    CountingNode* leaving = CountingNode::create();
    // Leaving the scene drops the scene's reference; this one keeps the node alive so that its
    // counter can be read at the end, and the release on the last line balances it.
    leaving->retain();
    scene->addChild(staying);
    scene->addChild(leaving);
    auto bump = TARVO_FactoryAnimation::nodeFunction(&CountingNode::bump);
    factory->runFunctionAfter(1.0f, bump, staying);
    factory->runFunctionAfter(1.0f, bump, leaving);
    harness.advance(0.5);
    leaving->removeFromParent();
    harness.advance(0.45);
    EXPECT_EQ(staying->calls, 0);
    harness.advance(0.1);
    EXPECT_EQ(staying->calls, 1);
    harness.advance(2);
    EXPECT_EQ(leaving->calls, 0);
    leaving->release();
}

struct EndStateCase {
    const char* name;
    void (*run)(TARVO_FactoryAnimation*, eng::Node*);
    double seconds;
    Vec2 position;
    float scaleX;
    float scaleY;
    uint8_t opacity;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name on
// failure, where it would otherwise dump the struct's bytes.
void PrintTo(const EndStateCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds the parameter to the existing fixture; deriving from TestWithParam as
// well would bring in a second Test base.
class FactoryEndStateTest : public TARVO_FactoryAnimationTest, public testing::WithParamInterface<EndStateCase> {};

// Every case starts from a 40 x 60 node at (100, 100), scale (0.8, 0.5), opacity 120.
TEST_P(FactoryEndStateTest, EndsWhereItShould) {
    const EndStateCase& c = GetParam();
    eng::Node* node = addNode(Vec2(100, 100));
    // The size matters for the exit downwards: the scaled height is 60 x 0.5 = 30, and the node
    // ends half of that below the edge, at y = -15.
    node->setContentSize(eng::Size(40, 60));
    node->setScale(0.8f, 0.5f);
    node->setOpacity(120);
    c.run(factory, node);
    harness.advance(c.seconds);
    EXPECT_NEAR(node->getPositionX(), c.position.x, 1e-2);
    EXPECT_NEAR(node->getPositionY(), c.position.y, 1e-2);
    EXPECT_NEAR(node->getScaleX(), c.scaleX, 1e-4);
    EXPECT_NEAR(node->getScaleY(), c.scaleY, 1e-4);
    EXPECT_EQ(node->getOpacity(), c.opacity);
    EXPECT_EQ(node->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The times lie shortly after the expected end; the pulse, for one, needs 0.2 + 0.6 + 0.6 = 1.4 s
// and is read at 1.45 s. Zoom fade out halves both scales and stops at opacity 50, zoom fade in
// doubles them and reaches 255, and the other rows keep the opacity of 120.
INSTANTIATE_TEST_SUITE_P(
    Animations, FactoryEndStateTest,
    testing::Values(
        EndStateCase{"flip orbit faces front again",
                     [](TARVO_FactoryAnimation* f, eng::Node* n) { f->runFlipOrbit(n); }, 0.65, Vec2(100, 100), 0.8f,
                     0.5f, 120},
        EndStateCase{"bouncing in",
                     [](TARVO_FactoryAnimation* f, eng::Node* n) { f->runBouncingIn(n, 0, Vec2(300, 200)); }, 0.95,
                     Vec2(300, 200), 0.8f, 0.5f, 120},
        EndStateCase{"anim in", [](TARVO_FactoryAnimation* f, eng::Node* n) { f->runAnimIn(n, 0, Vec2(300, 200)); },
                     0.95, Vec2(300, 200), 0.8f, 0.5f, 120},
        EndStateCase{"anim out down",
                     [](TARVO_FactoryAnimation* f, eng::Node* n) { f->runAnimOut(n, 1, 0.5f, nullptr, nullptr); },
                     0.55, Vec2(kWidth / 2, -15), 0.8f, 0.5f, 120},
        EndStateCase{"zoom fade out", [](TARVO_FactoryAnimation* f, eng::Node* n) { f->runZoomFadeOut(n); }, 0.85,
                     Vec2(100, 100), 0.4f, 0.25f, 50},
        EndStateCase{"zoom fade in", [](TARVO_FactoryAnimation* f, eng::Node* n) { f->runZoomFadeIn(n); }, 0.85,
                     Vec2(100, 100), 1.6f, 1.0f, 255},
        EndStateCase{"win comes back", [](TARVO_FactoryAnimation* f, eng::Node* n) { f->runWinAnimation(n); }, 2.25,
                     Vec2(100, 100), 0.8f, 0.5f, 120},
        EndStateCase{"two-argument pulse ends once",
                     [](TARVO_FactoryAnimation* f, eng::Node* n) { f->runZoomInOut(n, 0.2f); }, 1.45, Vec2(100, 100),
                     0.8f, 0.5f, 120}));

TEST_F(TARVO_FactoryAnimationTest, DropsInFromJustAboveTheWindow) {
    for (bool bouncing : {true, false}) {
        SCOPED_TRACE(bouncing ? "bouncing" : "back easing");
        eng::Node* node = addNode(Vec2(100, 100));
        node->setContentSize(eng::Size(40, 60));
        if (bouncing) {
            factory->runBouncingIn(node, 0, Vec2(300, 200));
        } else {
            factory->runAnimIn(node, 0, Vec2(300, 200));
        }
        // No frame has been stepped yet, so the call itself has to move the node here, 60 points
        // (its height) above the top edge. Left to the first action step, the node would show for
        // a moment at its old place.
        EXPECT_EQ(node->getPosition(), Vec2(kWidth / 2, kHeight + 60));
        harness.advance(0.15);
        EXPECT_EQ(node->getPosition(), Vec2(kWidth / 2, kHeight + 60)) << "waits 0.2 s";
    }
}

TEST_F(TARVO_FactoryAnimationTest, WinAnimationGrowsFirst) {
    eng::Node* node = addNode(Vec2(100, 100));
    factory->runWinAnimation(node);
    harness.advance(0.5);
    EXPECT_NEAR(node->getScaleX(), 1.33f, 1e-3);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
}

TEST_F(TARVO_FactoryAnimationTest, PulseOfTheTwoArgumentFormGrowsByFivePercent) {
    eng::Node* card = addNode(Vec2(100, 100));
    factory->runZoomInOut(card, 0.2f);
    harness.advance(0.2 + 0.6);
    EXPECT_NEAR(card->getScaleX(), 1.05f, 1e-3);
}

TEST_F(TARVO_FactoryAnimationTest, RepeatedWobbleKeepsGoing) {
    eng::Node* card = addNode(Vec2(100, 100));
    factory->runRotationLeftRight(card, 0.5f, true);
    // Delay 0.5 s, a full wobble of 1.6 s, the delay again and 0.4 s of swing: the delay belongs
    // to the repeated part and is not spent once at the start.
    harness.advance(0.5 + 1.6 + 0.5 + 0.4);
    EXPECT_NEAR(card->getRotation(), 8, 1e-3) << "the second round";
    EXPECT_EQ(card->getNumberOfRunningActions(), 1u);
}

TEST_F(TARVO_FactoryAnimationTest, LittleRotationDrawsItsDurationBetweenFourSixAndFourNine) {
    // The duration is drawn anew for each leaf, so several are tried. At 4.55 s even the shortest
    // draw of 4.6 s has not finished, and at 4.95 s even the longest of 4.9 s has.
    for (int round = 0; round < 5; ++round) {
        eng::Node* leaf = addNode(Vec2(100, 100));
        factory->runLittleRotationAnimation(leaf, 10, 20, false);
        harness.advance(4.55);
        EXPECT_GT(leaf->getPositionY(), 100.01f) << "not back before 4.6 s";
        harness.advance(0.4);
        EXPECT_NEAR(leaf->getPositionY(), 100, 1e-3);
        EXPECT_EQ(leaf->getNumberOfRunningActions(), 0u);
        leaf->removeFromParent();
    }
}

TEST_F(TARVO_FactoryAnimationTest, LittleTranslationSwaysByTheDistanceAtItsPace) {
    eng::Node* cloud = addNode(Vec2(100, 100));
    factory->runLittleTranslationAnimation(cloud, 30);
    double reachedAt = -1;
    float leftmost = 100;
    for (int frame = 1; frame <= 60 * 8; ++frame) {
        harness.stepFrames(1);
        leftmost = std::min(leftmost, cloud->getPositionX());
        if (reachedAt < 0 && cloud->getPositionX() > 129.99f) reachedAt = frame / 60.0;
    }
    EXPECT_GE(reachedAt, 2.8 - 1e-6);
    // Arrival is noticed at the end of a frame, so it may read up to 1/60 s later than the longest
    // pace of 3.95 s.
    EXPECT_LE(reachedAt, 3.95 + 1.0 / 60);
    EXPECT_GE(leftmost, 100 - 1e-3);
    EXPECT_EQ(cloud->getNumberOfRunningActions(), 1u) << "forever";
}

TEST_F(TARVO_FactoryAnimationTest, FlashEndsHidden) {
    eng::Node* star = addNode(Vec2(100, 100));
    star->setVisible(false);
    factory->runFlashAnimation(star, 42);
    harness.stepFrames(2);
    EXPECT_TRUE(star->isVisible());
    EXPECT_NE(star->getActionByTag(42), nullptr);
    harness.advance(1.25);
    EXPECT_FALSE(star->isVisible());
}

TEST_F(TARVO_FactoryAnimationTest, LittleRotationIsTaggedAndReturnsToRest) {
    eng::Node* leaf = addNode(Vec2(100, 100));
    factory->runLittleRotationAnimation(leaf, 10, 20, 2.0f, false);
    EXPECT_NE(leaf->getActionByTag(TARVO_FactoryAnimation::kTagLittleRotation), nullptr);
    harness.advance(1.0);
    EXPECT_NEAR(leaf->getPositionY(), 120, 1e-3);
    harness.advance(1.05);
    EXPECT_NEAR(leaf->getPositionY(), 100, 1e-3);
    EXPECT_NEAR(leaf->getRotation(), 0, 1e-3);
}

TEST_F(TARVO_FactoryAnimationTest, AnimOutLeavesTheWindowThenCallsTheTarget) {
    eng::Node* panel = addNode(Vec2(400, 300));
    CountingNode* owner = CountingNode::create();
    scene->addChild(owner);
    factory->runAnimOut(panel, 3, 0.5f, TARVO_FactoryAnimation::nodeFunction(&CountingNode::bump), owner);
    harness.advance(0.55);
    // Direction 3 leaves to the left: x = -1.5 x 800 = -1200 at half the window's height. The
    // callback runs on the owner, a node other than the one being moved.
    EXPECT_EQ(panel->getPosition(), Vec2(-1.5f * kWidth, kHeight / 2));
    EXPECT_EQ(owner->calls, 1);
}

// The confetti batch the factory added to the node, or null.
eng::SpriteBatchNode* confettiBatch(eng::Node* stage) {
    if (stage->getChildrenCount() != 1) return nullptr;
    auto* batch = dynamic_cast<eng::SpriteBatchNode*>(stage->getChildren()[0]);
    // Comparing pointers relies on the texture cache returning the same texture for the same
    // picture name.
    if (batch == nullptr || batch->getTexture() != eng::TextureCache::getInstance()->addImage("coriandoli2.png")) {
        return nullptr;
    }
    return batch;
}

TEST_F(TARVO_FactoryAnimationTest, ConfettiFallsAndClearsItself) {
    eng::Node* stage = addNode(Vec2(0, 0));
    factory->runGlitter(stage);
    eng::SpriteBatchNode* batch = confettiBatch(stage);
    ASSERT_NE(batch, nullptr) << "one batch of the confetti picture";
    EXPECT_EQ(batch->getLocalZOrder(), 103);
    ASSERT_EQ(batch->getChildrenCount(), 200u);
    for (eng::Node* piece : batch->getChildren()) {
        EXPECT_GE(piece->getPositionY(), kHeight);
        EXPECT_NE(piece->getActionByTag(TARVO_FactoryAnimation::kTagGlitterFlip), nullptr);
    }
    // Reads the left edge of the part of the picture a piece shows. The values are two, one and
    // zero steps of about 42.67, and indices 79, 80 and 160 probe where one part gives way to the
    // next.
    auto cutX = [batch](size_t piece) {
        return static_cast<eng::Sprite*>(batch->getChildren()[piece])->getTextureRect().getMinX();
    };
    EXPECT_FLOAT_EQ(cutX(79), 85.33f);
    EXPECT_FLOAT_EQ(cutX(80), 42.67f);
    EXPECT_FLOAT_EQ(cutX(160), 0);
    harness.advance(6.1);
    EXPECT_EQ(batch->getChildrenCount(), 0u);
}

TEST_F(TARVO_FactoryAnimationTest, LongConfettiHasEightHundredPieces) {
    eng::Node* stage = addNode(Vec2(0, 0));
    factory->runLongGlitter(stage);
    eng::SpriteBatchNode* batch = confettiBatch(stage);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getChildrenCount(), 800u);
}

// How many pixels of a row across the window differ between two frames' reads.
int rowDifferences(testing_support::AppHarness& harness, int y, const std::vector<eng::Color4B>& before) {
    // The vector must hold one entry for each column, as row() returns; a shorter one would be
    // read past its end.
    int differences = 0;
    for (int x = 0; x < kWidth; ++x) {
        if (!(harness.pixelAt(x, y) == before[static_cast<size_t>(x)])) ++differences;
    }
    return differences;
}

std::vector<eng::Color4B> row(testing_support::AppHarness& harness, int y) {
    std::vector<eng::Color4B> pixels;
    for (int x = 0; x < kWidth; ++x) pixels.push_back(harness.pixelAt(x, y));
    return pixels;
}

TEST_F(TARVO_FactoryAnimationTest, WavesBendTheNodeAndLeaveItAsItWas) {
    eng::Sprite* picture = eng::Sprite::create("btnok.png");
    ASSERT_NE(picture, nullptr);
    picture->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    scene->addChild(picture, 3);
    harness.stepFrames(1);
    // The row must cross the picture, since a shift is invisible where there is just background.
    const int y = kHeight / 2 + 40;
    std::vector<eng::Color4B> still = row(harness, y);

    factory->runWaveAnimation(picture, 0.2f, 2, 30, 1.0f);
    // The clock is 0.3 s into the 1 s wave here, after its 0.2 s delay; the later step brings it
    // to 1.25 s, past the end at 1.2 s.
    harness.advance(0.2 + 0.3);
    EXPECT_FALSE(picture->isVisible()) << "a stand-in draws it meanwhile";
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    EXPECT_GT(rowDifferences(harness, y, still), 10) << "the row is shifted sideways";
    harness.advance(0.75);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(rowDifferences(harness, y, still), 0);
}

TEST_F(TARVO_FactoryAnimationTest, RippleAndLiquidEndWithTheNodeShown) {
    eng::Sprite* picture = eng::Sprite::create("btnok.png");
    ASSERT_NE(picture, nullptr);
    picture->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    scene->addChild(picture);
    factory->runRippple3d(picture);
    harness.advance(1.0);
    EXPECT_FALSE(picture->isVisible());
    harness.advance(1.05);
    EXPECT_TRUE(picture->isVisible());
    // The second effect runs on the same picture, so it also shows that the ripple left it usable.
    // It starts after 0.1 s and lasts 0.5 s: 0.3 s falls inside and 0.7 s beyond the end.
    factory->runLiquidAnimation(picture, 0.1f, 0.5f);
    harness.advance(0.3);
    EXPECT_FALSE(picture->isVisible());
    harness.advance(0.4);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

}  // namespace

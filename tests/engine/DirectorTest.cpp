/*
 * Steps the shared Director frame by frame and checks what changes at frame boundaries: scene
 * switches, ending, draining the autorelease pool, dropping unused textures, and stopping and
 * restarting animation. Requests such as replaceScene and end are only noted when made and take
 * effect in a later runFrames, so the tests look at the state both before and after a frame. The
 * Director outlives each test, so the fixture resets it on both sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/MoveBy.h"
#include "tests/engine/FrameClock.h"
#include "tests/engine/ImageFixtures.h"
#include "tests/engine/LoggingScene.h"
#include "tests/harness/HeadlessCanvas.h"

namespace {

using namespace eng;
using time_testing::kFrame;
using time_testing::LoggingScene;
using time_testing::runFrames;
using Log = std::vector<std::string>;

// Reports its own destruction through a flag, which shows the moment the last reference goes. The
// flag must outlive the object.
class Mortal : public Ref {
public:
    explicit Mortal(bool* died) : _died(died) {}
    ~Mortal() override { *_died = true; }

private:
    bool* _died;
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { time_testing::resetDirector(); }
    // Runs while `log` still exists, which matters because a LoggingScene that is still current
    // writes to it on its way out.
    void TearDown() override { time_testing::resetDirector(); }

    Director* director = Director::getInstance();
    Log log;
};

// The old scene is left and cleaned up before the new one enters, but deleted only after that, so
// it is still alive while B's enter callbacks run.
TEST_F(DirectorTest, ReplacedSceneExitsBeforeTheNewOneEnters) {
    director->runWithScene(LoggingScene::create("A", &log));
    runFrames(1);
    EXPECT_EQ(log, (Log{"A enter", "A enterDone"}));
    log.clear();

    LoggingScene* b = LoggingScene::create("B", &log);
    director->replaceScene(b);
    EXPECT_TRUE(log.empty());
    runFrames(1);
    EXPECT_EQ(log, (Log{"A exitStart", "A exit", "A cleanup", "B enter", "B enterDone", "A deleted"}));
    EXPECT_EQ(director->getRunningScene(), b);
}

TEST_F(DirectorTest, TexturesOnlyTheCacheHoldsAreDroppedOnceTheLeftSceneIsGone) {
    testing_support::HeadlessCanvas canvas(16, 16);
    const std::string folder = testing_support::scratchDirForThisTest();
    for (const char* name : {"left.png", "shared.png", "next.png"}) {
        testing_support::writeRgbaPng(folder + "/" + name, 4, 4, testing_support::quadrantPicture(4));
    }
    FileUtils::getInstance()->setSearchPaths({folder});
    TextureCache* cache = TextureCache::getInstance();
    // Each sprite holds its texture. The second scene is built before the first is left, so
    // "shared.png" has a holder throughout, while "left.png" is down to the cache's own reference
    // once the first scene is deleted.
    auto sceneOf = [cache](std::vector<const char*> pictures) {
        Scene* scene = Scene::create();
        for (const char* picture : pictures) scene->addChild(Sprite::createWithTexture(cache->addImage(picture)));
        return scene;
    };
    director->runWithScene(sceneOf({"left.png", "shared.png"}));
    runFrames(1);
    director->replaceScene(sceneOf({"shared.png", "next.png"}));
    runFrames(1);
    EXPECT_EQ(cache->getTextureForKey("left.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("shared.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("next.png"), nullptr);
    // The canvas is a local and is gone before TearDown, so the scene and its sprites are let go
    // here, while the canvas still exists.
    time_testing::resetDirector();
}

TEST_F(DirectorTest, SceneSwitchAsksDuringAFrameWaitForItsSafePoint) {
    auto* a = LoggingScene::create("A", &log);
    director->runWithScene(a);
    runFrames(1);
    // Held by the test as well, so the position can still be read after scene A is gone.
    RefPtr<Node> mover = Node::create();
    a->addChild(mover.get());
    LoggingScene* b = LoggingScene::create("B", &log);
    // The switch is asked for in the middle of a frame. Scene A must stay current inside the
    // callback, and the move that starts after it must still finish in the same frame, before B
    // takes over.
    mover->runAction(CallFunc::create([&] {
        director->replaceScene(b);
        EXPECT_EQ(director->getRunningScene(), a);
    }));
    mover->runAction(MoveBy::create(0, {5, 0}));
    runFrames(1);
    EXPECT_EQ(mover->getPositionX(), 5);
    EXPECT_EQ(director->getRunningScene(), b);
}

// The pool holds the only reference to each Mortal, so one drain destroys it. The second half
// shows that the drain does not depend on animation running.
TEST_F(DirectorTest, PoolIsDrainedEveryFrameEvenWithFramesStopped) {
    bool died = false;
    (new Mortal(&died))->autorelease();
    runFrames(1);
    EXPECT_TRUE(died);

    director->stopAnimation();
    died = false;
    (new Mortal(&died))->autorelease();
    runFrames(1);
    EXPECT_TRUE(died);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames) {
    RefPtr<Node> node = Node::create();
    director->getRunningScene()->addChild(node.get());
    // 60 units in one second is one unit a frame, so ten frames give x = 10.
    node->runAction(MoveBy::create(1, {60, 0}));
    int ticks = 0;
    // An interval of 0 calls back on every frame, so the ticks count the frames that really ran.
    node->schedule([&](float) { ++ticks; }, 0, "tick");
    uint64_t frames = director->getTotalFrames();

    director->stopAnimation();
    EXPECT_FALSE(director->isAnimating());
    runFrames(10);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(director->getTotalFrames(), frames);

    // Time spent stopped is not caught up: the next ten frames move the node by 10, not 20.
    director->startAnimation();
    runFrames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(director->getTotalFrames(), frames + 10);
}

TEST_F(DirectorTest, EndReleasesTheRunningSceneAtTheNextFrame) {
    director->runWithScene(LoggingScene::create("A", &log));
    runFrames(1);
    log.clear();
    // Only asks for the end. The scene stays until the next frame, so a caller inside a frame does
    // not lose it midway.
    director->end();
    EXPECT_FALSE(director->isEnded());
    runFrames(1);
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(log, (Log{"A exitStart", "A exit", "A cleanup", "A deleted"}));

    // Once ended, further frames are not counted until runWithScene starts the Director again.
    uint64_t frames = director->getTotalFrames();
    runFrames(3);
    EXPECT_EQ(director->getTotalFrames(), frames);

    director->runWithScene(LoggingScene::create("B", &log));
    EXPECT_FALSE(director->isEnded());
    runFrames(1);
    EXPECT_EQ(director->getTotalFrames(), frames + 1);
}

TEST_F(DirectorTest, AnimationIntervalDefaultsToSixtyFrames) {
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), kFrame);
    director->setAnimationInterval(1.0f / 30);
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 30);
    // Put back because later tests share the Director.
    director->setAnimationInterval(Director::kDefaultAnimationInterval);
}

}  // namespace

#pragma once
// A memory game running on the simulated clock with the app's assets: taps on cards by their place, frames
// counted until something happens, the effects started since the last look and the events reported.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "game/GameManager.h"
#include "game/memory/Card.h"
#include "game/memory/MemoryScene.h"
#include "tests/harness/AppHarness.h"
#include "tests/harness/SoundLog.h"
#include "tests/tarvo/RecordingBridge.h"
#include "tests/tarvo/TestScratch.h"

namespace memory_test {

using testing_support::SoundLog;

// The deal lasts 1.6 + 1.2 s after the scene enters; a little more lets the last frame pass.
constexpr double kDealSeconds = 3.0;

class MemorySceneTest : public testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 400;

    void SetUp() override {
        std::string folder = testing_support::testScratchDir("memory");
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        eng::KeyValueStore::setSharedFilePath(folder + "/settings.xml");
        eng::Random::seed(11);
        _savedDifficulty = game()->getMemory_difficulty();
        _savedPlayers = game()->getMemory_nop();
        TARVO_AudioEngine::sharedInstance()->stopAllEffects();
        sounds = std::make_unique<SoundLog>();
    }
    void TearDown() override {
        game()->setMemory_difficulty(_savedDifficulty);
        game()->setMemory_nop(_savedPlayers);
    }

    static GameManager* game() { return GameManager::sharedInstance(); }

    // Starts a game of the level and players as the menu leaves them; input is on at once.
    MemoryScene* start(int difficulty, int players) {
        game()->setMemory_difficulty(difficulty);
        game()->setMemory_nop(players);
        app.runScene(game()->getScene(GameManager::SCENE_MEMORY, false));
        return scene();
    }
    // The running memory page; null once another page runs.
    static MemoryScene* scene() {
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        if (running == nullptr || running->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<MemoryScene*>(running->getChildren()[0]);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            app.stepFrames(1);
            sounds->collect();
        }
    }
    void wait(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
    // Frames run until the condition holds (checked after each frame); -1 when it does not within the limit.
    int framesUntil(const std::function<bool()>& condition, int limit = 600) {
        for (int frames = 1; frames <= limit; ++frames) {
            step();
            if (condition()) return frames;
        }
        return -1;
    }

    // A child's tap on the middle of a node, in window pixels from the top-left.
    void tapOn(const eng::Node* node) {
        eng::Rect box = node->getBoundingBox();
        eng::Vec2 at = node->getParent()->convertToWorldSpace(eng::Vec2(box.getMidX(), box.getMidY()));
        app.tap(at.x, kHeight - at.y);
        sounds->collect();
    }

    // Two covered cards of one picture, or of two different ones.
    std::pair<Card*, Card*> coveredPair() const {
        const std::vector<Card*>& cards = scene()->getCards();
        for (Card* a : cards) {
            for (Card* b : cards) {
                if (a != b && a->getCardType() == b->getCardType() && covered(a) && covered(b)) return {a, b};
            }
        }
        return {nullptr, nullptr};
    }
    std::pair<Card*, Card*> coveredMiss() const {
        const std::vector<Card*>& cards = scene()->getCards();
        for (Card* a : cards) {
            for (Card* b : cards) {
                if (a->getCardType() != b->getCardType() && covered(a) && covered(b)) return {a, b};
            }
        }
        return {nullptr, nullptr};
    }
    static bool covered(const Card* card) { return card->getState() == CARD_COVERED; }

    // Turns up the two cards and waits for the check, which comes when the second has turned.
    void turnTwo(Card* first, Card* second) {
        tapOn(first);
        tapOn(second);
        ASSERT_NE(framesUntil([] { return scene()->getGameState() != GAME_TWO_UP; }), -1);
    }
    // Finds the pair and waits until the next card may be taken.
    void findPair() {
        auto [a, b] = coveredPair();
        ASSERT_NE(a, nullptr);
        turnTwo(a, b);
        ASSERT_NE(framesUntil([] { return scene()->getGameState() == GAME_READY || isOver(); }), -1);
    }
    // Misses and waits until the wrong cards are covered again.
    void miss() {
        auto [a, b] = coveredMiss();
        ASSERT_NE(a, nullptr);
        turnTwo(a, b);
        ASSERT_NE(framesUntil([a = a, b = b] { return covered(a) && covered(b); }), -1);
    }
    static bool isOver() { return scene()->getGameState() == GAME_FINISHED; }

    // The log goes last: the harness's end still delivers the ends of sounds.
    std::unique_ptr<SoundLog> sounds;
    testing_support::AppHarness app{kWidth, kHeight};
    testing_support::RecordingBridge bridge;

private:
    int _savedDifficulty = 0;
    int _savedPlayers = 1;
};

}  // namespace memory_test

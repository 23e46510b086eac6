/*
 * Sends key presses and releases through the dispatcher and checks which listeners hear them, and
 * in what order. Listeners made by keyListener append a line such as "page pressed 6" to the
 * fixture's log, and each test compares the whole log, so an extra, missing or misplaced delivery
 * fails it.
 */
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerKeyboard.h"
#include "tests/engine/InputTestScene.h"

namespace {

using eng::KeyCode;
using Strings = std::vector<std::string>;

class KeyboardListenerTest : public input_test::InputTestScene {
protected:
    eng::EventListenerKeyboard* keyListener(const std::string& name) {
        auto* listener = eng::EventListenerKeyboard::create();
        // The name is captured by value because callers pass temporaries that are gone before a
        // key arrives. The captured this means the listener must not be called after the fixture
        // is destroyed.
        listener->onKeyPressed = [this, name](KeyCode code, eng::Event* event) {
            record(name, "pressed", code, event);
        };
        listener->onKeyReleased = [this, name](KeyCode code, eng::Event* event) {
            record(name, "released", code, event);
        };
        return listener;
    }

    void pressAndRelease(KeyCode code) {
        dispatcher->dispatchKey(code, true);
        dispatcher->dispatchKey(code, false);
    }

private:
    void record(const std::string& name, const std::string& phase, KeyCode code, eng::Event* event) {
        auto* keyEvent = static_cast<eng::EventKeyboard*>(event);
        EXPECT_EQ(keyEvent->getKeyCode(), code);
        EXPECT_EQ(keyEvent->isPressed(), phase == "pressed");
        log.push_back(name + " " + phase + " " + std::to_string(static_cast<int>(code)));
    }
};

TEST_F(KeyboardListenerTest, BackKeyHasCodeSix) { EXPECT_EQ(static_cast<int>(KeyCode::kBack), 6); }

TEST_F(KeyboardListenerTest, PressAndReleaseReachTheirCallbacksWithTheKey) {
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener("page"), scene);
    pressAndRelease(KeyCode::kBack);
    pressAndRelease(KeyCode::kEnter);
    EXPECT_EQ(takeLog(), (Strings{"page pressed 6", "page released 6", "page pressed 8", "page released 8"}));
}

// Registration order is page, panel, fixed, yet the panel is heard first, then the scene's own
// listener, then the one with fixed priority 1. All three get the same release, so hearing a key
// does not use it up.
TEST_F(KeyboardListenerTest, EveryListenerHearsTheKeyFrontMostFirst) {
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener("page"), scene);
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener("panel"), addNode(scene, 93));
    auto* fixed = keyListener("fixed");
    dispatcher->addEventListenerWithFixedPriority(fixed, 1);
    fixedListeners.push_back(fixed);
    dispatcher->dispatchKey(KeyCode::kBack, false);
    EXPECT_EQ(takeLog(), (Strings{"panel released 6", "page released 6", "fixed released 6"}));
}

TEST_F(KeyboardListenerTest, KeysDoNotReachPausedRemovedOrDisabledListenersNorADisabledDispatcher) {
    eng::Node* paused = addNode(scene, 0);
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener("paused"), paused);
    paused->pause();
    auto* removed = keyListener("removed");
    dispatcher->addEventListenerWithSceneGraphPriority(removed, scene);
    dispatcher->removeEventListener(removed);
    auto* disabled = keyListener("disabled");
    disabled->setEnabled(false);
    dispatcher->addEventListenerWithSceneGraphPriority(disabled, scene);
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener("live"), scene);

    dispatcher->setEnabled(false);
    pressAndRelease(KeyCode::kBack);
    EXPECT_TRUE(takeLog().empty());
    dispatcher->setEnabled(true);
    pressAndRelease(KeyCode::kBack);
    EXPECT_EQ(takeLog(), (Strings{"live pressed 6", "live released 6"}));
}

TEST_F(KeyboardListenerTest, ListenerReplacedFromItsOwnCallbackIsSafe) {
    // A layer that switches its back key off and on again from the key handler itself.
    eng::EventListenerKeyboard* current = keyListener("old");
    current->retain();
    dispatcher->addEventListenerWithSceneGraphPriority(current, scene);
    // Replaces the recording callback, so the old listener logs nothing. The closure belongs to
    // the listener it removes and releases, so that listener must live until the call returns. One
    // "new released 6" after two dispatches shows that a listener added during a delivery misses
    // that key and hears the next.
    current->onKeyReleased = [&](KeyCode, eng::Event*) {
        dispatcher->removeEventListener(current);
        current->release();
        current = keyListener("new");
        current->retain();
        dispatcher->addEventListenerWithSceneGraphPriority(current, scene);
    };
    // Only the dispatcher and this test own the listener now, so a delivery must keep it alive.
    eng::AutoreleasePool::shared().drain();
    dispatcher->dispatchKey(KeyCode::kBack, false);
    dispatcher->dispatchKey(KeyCode::kBack, false);
    EXPECT_EQ(takeLog(), (Strings{"new released 6"}));
    // The dispatcher lets go first; the release then gives back the reference retained in the
    // callback.
    dispatcher->removeEventListener(current);
    current->release();
}

}  // namespace

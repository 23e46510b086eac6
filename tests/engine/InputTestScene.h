/*
 * Fixture that sends made-up touches through the Director's event dispatcher and records which
 * listeners were called, in order. A test adds nodes under `scene`, attaches named listeners with
 * listenOn or listenFixed, sends touches with touch or tap, and compares takeLog with the expected
 * lines. The dispatcher outlives each test, so TearDown has to undo what the test left in it.
 */
#pragma once
// A running scene and a log of listener calls, for the input tests.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"

namespace input_test {

using Code = eng::EventTouch::EventCode;

class InputTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        scene->retain();
        scene->onEnter();
    }

    void TearDown() override {
        // Ends touches a test left down, so they don't reach into the next test. Only ids 0 to 3
        // are covered; a test using higher ids must end them itself.
        for (int id = 0; id < 4; ++id) dispatcher->dispatchTouches(Code::kCancelled, {{id, {0, 0}}});
        // Fixed-priority listeners belong to no node, so leaving the scene can't take them along.
        // Their callbacks hold `this` and must not run once the fixture is gone.
        for (eng::EventListener* listener : fixedListeners) dispatcher->removeEventListener(listener);
        dispatcher->setEnabled(true);
        scene->onExit();
        scene->release();
        // Comes last, so that objects still waiting in the pool are released before the next test.
        eng::AutoreleasePool::shared().drain();
    }

    eng::Node* addNode(eng::Node* parent, int localZOrder) {
        eng::Node* node = eng::Node::create();
        parent->addChild(node, localZOrder);
        return node;
    }

    // A listener that logs "name phase id" for every call and claims when `claims` is set.
    eng::EventListenerTouchOneByOne* touchListener(const std::string& name, bool claims = true) {
        auto* listener = eng::EventListenerTouchOneByOne::create();
        // `name` and `claims` are captured by value, because the callbacks run after this method
        // has returned. A first touch on listener "a" logs "a began 0".
        listener->onTouchBegan = [this, name, claims](eng::Touch* touch, eng::Event*) {
            record(name, "began", touch);
            return claims;
        };
        listener->onTouchMoved = [this, name](eng::Touch* touch, eng::Event*) {
            record(name, "moved", touch);
        };
        listener->onTouchEnded = [this, name](eng::Touch* touch, eng::Event*) {
            record(name, "ended", touch);
        };
        listener->onTouchCancelled = [this, name](eng::Touch* touch, eng::Event*) {
            record(name, "cancelled", touch);
        };
        return listener;
    }

    eng::EventListenerTouchOneByOne* listenOn(eng::Node* node, const std::string& name, bool claims = true) {
        auto* listener = touchListener(name, claims);
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    eng::EventListenerTouchOneByOne* listenFixed(int priority, const std::string& name, bool claims = true) {
        auto* listener = touchListener(name, claims);
        dispatcher->addEventListenerWithFixedPriority(listener, priority);
        // Remembered for TearDown; a listener added to the dispatcher directly would not be
        // removed there.
        fixedListeners.push_back(listener);
        return listener;
    }

    void touch(Code code, int id, float x = 0, float y = 0) {
        dispatcher->dispatchTouches(code, {{id, {x, y}}});
    }

    // A whole tap of one finger.
    void tap(int id = 0) {
        touch(Code::kBegan, id);
        touch(Code::kEnded, id);
    }

    // Empties the log as it returns it, so the next call shows only what happened since.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    eng::Scene* scene = nullptr;
    std::vector<std::string> log;
    std::vector<eng::EventListener*> fixedListeners;

private:
    void record(const std::string& name, const std::string& phase, eng::Touch* touch) {
        log.push_back(name + " " + phase + " " + std::to_string(touch->getId()));
    }
};

}  // namespace input_test

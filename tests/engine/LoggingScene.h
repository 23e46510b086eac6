/*
 * The lifecycle overrides run the base scene's step first and then append the scene's name, a
 * space and an event word to a vector the test owns. Scenes given the same vector leave one
 * ordered record in it, such as "A enter" followed by "B exit".
 */
#pragma once
// A scene that writes its lifecycle calls into a shared log, for the director and transition tests.
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace time_testing {

class LoggingScene : public eng::Scene {
public:
    static LoggingScene* create(const std::string& name, std::vector<std::string>* log) {
        auto* scene = new LoggingScene(name, log);
        if (!scene->init()) {
            delete scene;
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }
    // Deletion is logged too, so the vector must outlive the scene, including a reference the
    // autorelease pool may still hold. A failed init in create also leaves this entry.
    ~LoggingScene() override { write("deleted"); }

    void onEnter() override {
        eng::Scene::onEnter();
        write("enter");
    }
    void onEnterTransitionDidFinish() override {
        eng::Scene::onEnterTransitionDidFinish();
        write("enterDone");
    }
    void onExitTransitionDidStart() override {
        eng::Scene::onExitTransitionDidStart();
        write("exitStart");
    }
    void onExit() override {
        eng::Scene::onExit();
        write("exit");
    }
    void cleanup() override {
        eng::Scene::cleanup();
        write("cleanup");
    }

private:
    LoggingScene(std::string name, std::vector<std::string>* log) : _name(std::move(name)), _log(log) {}
    void write(const char* event) { _log->push_back(_name + " " + event); }

    std::string _name;
    std::vector<std::string>* _log;
};

}  // namespace time_testing

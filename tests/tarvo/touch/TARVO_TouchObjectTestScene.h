#pragma once
// Shared pieces of the touch-kit tests: a headless app with an empty scene, fixture pictures, an owner and
// a subclass that write every callback they get into one log, and fingers placed in world pixels (y up).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TARVO/touch/TARVO_TouchObject.h"
#include "engine/base/Create.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/HostInput.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"
#include "tests/harness/AppHarness.h"

namespace touch_kit_test {

inline const eng::Color4B kRed(220, 30, 40, 255);
inline const eng::Color4B kBlue(30, 60, 210, 255);

// RGBA pixels of a square picture in one colour whose corner squares of `corner` pixels are fully transparent.
inline std::vector<uint8_t> cornerlessPixels(int size, int corner, const eng::Color4B& colour) {
    std::vector<uint8_t> pixels;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            bool nearX = column < corner || column >= size - corner;
            bool nearY = row < corner || row >= size - corner;
            eng::Color4B pixel = nearX && nearY ? eng::Color4B(0, 0, 0, 0) : colour;
            pixels.insert(pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    return pixels;
}

inline eng::Texture2D* cornerlessTexture(int size, int corner, const eng::Color4B& colour) {
    std::vector<uint8_t> pixels = cornerlessPixels(size, corner, colour);
    eng::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), size, size, true);
    return eng::Texture2D::createWithImage(&image);
}

// Writes the picture as a PNG file; returns its path.
inline std::string writeCornerlessPicture(const std::string& path, int size, int corner, const eng::Color4B& colour) {
    std::vector<uint8_t> pixels = cornerlessPixels(size, corner, colour);
    eng::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), size, size, true);
    image.saveToFile(path);
    return path;
}

// What reached an owner or a subclass hook, in order: "pressed 1", "eventPressed 1", ... (1 = id object).
class CallLog : public eng::Ref {
public:
    CallLog() = default;

    void pressed(eng::Ref* sender) { add("pressed", sender); }
    void hold(eng::Ref* sender) { add("hold", sender); }
    void released(eng::Ref* sender) { add("released", sender); }
    void cancelled(eng::Ref* sender) { add("cancelled", sender); }
    void add(const std::string& what, eng::Ref* sender) {
        entries.push_back(what + " " + std::to_string(static_cast<TARVO_TouchObject*>(sender)->getIdObject()));
    }
    // Hands the entries over and starts afresh.
    std::vector<std::string> take() { return std::exchange(entries, {}); }

    std::vector<std::string> entries;
};

// A touch object that logs its hooks.
class LoggingTouchObject : public TARVO_TouchObject {
public:
    static LoggingTouchObject* create(eng::Texture2D* texture, int id, CallLog* log) {
        auto* object = new LoggingTouchObject(log);
        bool initialised = object->initWithTexture(texture);
        if (initialised) object->setIdObject(id);
        return eng::autoreleaseIfInitialised(object, initialised);
    }
    void eventPressedInternal(eng::Touch*) override { _log->add("eventPressed", this); }
    void eventReleasedInternal(eng::Touch*) override { _log->add("eventReleased", this); }
    void eventCancelledInternal(eng::Touch*) override { _log->add("eventCancelled", this); }

private:
    explicit LoggingTouchObject(CallLog* log) : _log(log) {}
    CallLog* _log;
};

// Wires every selector of the object to the log.
inline void wireToLog(TARVO_TouchObject* object, CallLog* log) {
    object->setSelectorPressed(log, eng::selector(&CallLog::pressed));
    object->setSelectorRelease(log, eng::selector(&CallLog::released));
    object->setSelectorCancelled(log, eng::selector(&CallLog::cancelled));
}

// A headless app of 200 x 120 pixels showing one empty scene.
class TouchScene {
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 120;

    TouchScene() : _app(std::make_unique<testing_support::AppHarness>(kWidth, kHeight)) {
        eng::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        _scene = eng::Scene::create();
        _app->runScene(_scene);
    }

    eng::Scene* scene() const { return _scene; }
    testing_support::AppHarness& app() { return *_app; }

    // Fingers at world points, y up from the bottom-left.
    void down(int id, float x, float y) { _app->touchDown(id, x, kHeight - y); }
    void move(int id, float x, float y) { _app->touchMove(id, x, kHeight - y); }
    void up(int id, float x, float y) { _app->touchUp(id, x, kHeight - y); }
    void cancel(int id, float x, float y) { eng::sendTouch(eng::EventTouch::EventCode::kCancelled, id, x, kHeight - y); }
    void tap(float x, float y) {
        down(0, x, y);
        up(0, x, y);
    }

private:
    std::unique_ptr<testing_support::AppHarness> _app;
    eng::Scene* _scene;
};

}  // namespace touch_kit_test

#include "engine/time/Director.h"

#include "engine/input/EventDispatcher.h"
#include "engine/time/ActionManager.h"
#include "engine/time/Scheduler.h"

namespace eng {

Director* Director::getInstance() {
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

}  // namespace eng

/*
 * Keeps a pointer to the application constructed last; destroying an older one leaves it alone.
 */
#include "engine/platform/Application.h"

namespace eng {

namespace {
Application* gInstance = nullptr;
}

Application::Application() { gInstance = this; }

Application::~Application() {
    if (gInstance == this) gInstance = nullptr;
}

Application* Application::getInstance() { return gInstance; }

}  // namespace eng

#pragma once
// The app's side of the host: the engine calls these at the moments of the app's life.

namespace eng {

class Application {
public:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The application created last, or null.
    static Application* getInstance();

    // Once, when the host is ready; false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

protected:
    Application();
};

}  // namespace eng

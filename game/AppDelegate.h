#pragma once
// The application: keeps the launch counters right, loads the content document, shows the first scene
// and tells the app when it goes to the background and comes back.
#include "engine/platform/Application.h"

class AppDelegate : public eng::Application {
public:
    AppDelegate() = default;
    // Ends the engine's audio.
    ~AppDelegate() override;

    // Loads "imageData.xml" and runs the first scene; in its second frame seeds and repairs the persisted counters
    // and starts the downloads; true.
    bool applicationDidFinishLaunching() override;
    // Stops frames and sound and posts "NOTIFY_EnterBackground".
    void applicationDidEnterBackground() override;
    // Starts frames and sound again, begins a new popup session and posts "NOTIFY_EnterForeground".
    void applicationWillEnterForeground() override;
};

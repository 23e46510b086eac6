#pragma once
// The process's one switch that keeps every request off the network (the desktop's --offline).
namespace eng {

class NetworkSwitch {
public:
    // Read from any thread: the download workers ask it too.
    static void setOffline(bool offline);
    static bool isOffline();
};

}  // namespace eng

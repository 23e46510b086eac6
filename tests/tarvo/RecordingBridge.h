#pragma once
// A platform bridge for tests: answers the connection status it is given and records analytics events.
#include <mutex>
#include <string>
#include <vector>

#include "TARVO/bridge/TARVO_Bridge.h"

namespace testing_support {

class RecordingBridge : public TARVO_Bridge {
public:
    struct Event {
        std::string category;
        std::string action;
        std::string label;
        int value;
        bool operator==(const Event& other) const {
            return category == other.category && action == other.action && label == other.label &&
                   value == other.value;
        }
    };

    // Stands in for the shared bridge until destroyed.
    RecordingBridge() { setSharedBridgeForTesting(this); }
    ~RecordingBridge() override { setSharedBridgeForTesting(nullptr); }

    int getConnectionStatus() override { return connectionStatus; }
    // Downloads report from worker threads.
    void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                    int value) override {
        std::lock_guard<std::mutex> lock(_mutex);
        _events.push_back({category, action, label, value});
    }
    std::vector<Event> events() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _events;
    }

    int connectionStatus = 0;

private:
    std::mutex _mutex;
    std::vector<Event> _events;
};

}  // namespace testing_support

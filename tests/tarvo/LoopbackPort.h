#pragma once
// Loopback ports for network tests.
#include <vector>

namespace testing_support {

// A loopback port that nothing listens on: connections to it are refused.
int closedLoopbackPort();

// A loopback listener that never accepts and whose queue is full: new connections are never set up.
class UnansweredLoopbackPort {
public:
    UnansweredLoopbackPort();
    ~UnansweredLoopbackPort();
    UnansweredLoopbackPort(const UnansweredLoopbackPort&) = delete;
    UnansweredLoopbackPort& operator=(const UnansweredLoopbackPort&) = delete;

    int port() const { return _port; }

private:
    int _listener = -1;
    std::vector<int> _queued;
    int _port = 0;
};

}  // namespace testing_support

#pragma once
// Loopback ports for network tests.

namespace testing_support {

// A loopback port that nothing listens on: connections to it are refused.
int closedLoopbackPort();

}  // namespace testing_support

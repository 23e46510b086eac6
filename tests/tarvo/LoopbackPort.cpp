/*
 * Makes loopback ports that fail in two ways: one refuses connections because its socket is
 * already closed, the other leaves them hanging behind a full queue. Both begin with a socket
 * bound to a port the kernel picks.
 */
#include "tests/tarvo/LoopbackPort.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

// Enough connections to fill the smallest accept queue the kernel keeps.
constexpr int kQueueFillers = 8;

// A new socket bound to a free loopback port, which address receives.
int boundLoopbackSocket(sockaddr_in& address) {
    const int socketId = socket(AF_INET, SOCK_STREAM, 0);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Callers pass a zeroed address, and port 0 asks the kernel for a free one. getsockname then
    // writes the chosen port back.
    bind(socketId, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &length);
    return socketId;
}

}  // namespace

int closedLoopbackPort() {
    sockaddr_in address{};
    close(boundLoopbackSocket(address));
    return ntohs(address.sin_port);
}

UnansweredLoopbackPort::UnansweredLoopbackPort() {
    sockaddr_in address{};
    _listener = boundLoopbackSocket(address);
    listen(_listener, 0);
    _port = ntohs(address.sin_port);
    for (int i = 0; i < kQueueFillers; ++i) {
        const int filler = socket(AF_INET, SOCK_STREAM, 0);
        // Connecting to a full queue would block, so the fillers must not wait.
        fcntl(filler, F_SETFL, O_NONBLOCK);
        connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        _queued.push_back(filler);
    }
}

UnansweredLoopbackPort::~UnansweredLoopbackPort() {
    for (int filler : _queued) close(filler);
    close(_listener);
}

}  // namespace testing_support

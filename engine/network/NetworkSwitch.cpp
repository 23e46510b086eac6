/*
 * Holds one atomic flag, so any thread can read it without a lock.
 */
#include "engine/network/NetworkSwitch.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<bool> sOffline{false};
}  // namespace

void NetworkSwitch::setOffline(bool offline) {
    sOffline = offline;
}

bool NetworkSwitch::isOffline() {
    return sOffline;
}

}  // namespace eng

/*
 * Writes tagged lines to stderr while an atomic flag is set; messages sent while it is off are
 * dropped.
 */
#include "engine/platform/DebugLog.h"

#include <atomic>
#include <cstdio>

namespace eng {

namespace {
std::atomic<bool> sEnabled{false};
}  // namespace

void DebugLog::setEnabled(bool enabled) {
    sEnabled = enabled;
}

void DebugLog::write(const char* tag, const char* message) {
    if (sEnabled)
        std::fprintf(stderr, "D/%s: %s\n", tag, message);
}

}  // namespace eng

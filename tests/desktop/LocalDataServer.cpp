/*
 * Runs the development server as a child process, takes its address from the line it prints once
 * it listens, and sends it commands through its input.
 */
#include "tests/desktop/LocalDataServer.h"

#include "tests/harness/TestPaths.h"

namespace testing_support {

namespace {
constexpr char kListening[] = "devserver: listening on ";
constexpr double kStartSeconds = 30;
}  // namespace

LocalDataServer::LocalDataServer()
    : _process(PEBBLETON_DEVSERVER,
               {"--port", "0", "--samples", sourcePath("tools/devserver/samples"), "--pictures",
                PEBBLETON_ASSETS_DIR},
               {}) {
    const std::string line = _process.waitForLine(kListening, kStartSeconds);
    // sizeof counts the closing null too, so one less is the prefix's length and the rest is the
    // address.
    if (!line.empty())
        _address = line.substr(sizeof kListening - 1);
}

void LocalDataServer::raise(const std::string& document) {
    _process.writeInput("raise " + document + "\n");
}

}  // namespace testing_support

#pragma once
// The stand-in data server (tools/devserver) on a free loopback port, for the runs that download.
#include <string>

#include "tests/desktop/ProgramRun.h"

namespace testing_support {

class LocalDataServer {
public:
    // Starts it on the samples of tools/devserver and the built pictures; address() is empty when it did not
    // come up.
    LocalDataServer();

    // The base address to give the program (`--server`), ending with "/".
    const std::string& address() const { return _address; }
    // Publishes a newer version of a document ("adv", "banner" or "store"): the next launch fetches it and its
    // pictures again.
    void raise(const std::string& document);

private:
    ProgramProcess _process;
    std::string _address;
};

}  // namespace testing_support

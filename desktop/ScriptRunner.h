#pragma once
// Plays the commands of a script against a host.
#include <string>

#include "desktop/HostControls.h"
#include "desktop/Script.h"

namespace desktop {

struct ScriptOutcome {
    bool ok = true;
    std::string error;  // "line N: ..." when a command failed
};

// Runs the commands in order until the end, `quit` or the end of the run; stops at the first failing command.
ScriptOutcome runScript(const Script& script, HostControls& host);

}  // namespace desktop

/*
 * Takes the program from its command line to its exit status. The options, script, assets and
 * screen are checked before the host is made, so a mistake there shows no window; the script's
 * points wait for the host, whose frame size they may be measured against. Status 1 means the host
 * could not be made or a script command failed, and 2 covers the other failures. Stop signals are
 * caught before all this and acted on after it.
 */
#include <cstdio>
#include <fstream>
#include <sstream>

#include "desktop/AssetFolder.h"
#include "desktop/CommandLine.h"
#include "desktop/Host.h"
#include "desktop/Script.h"
#include "desktop/ScriptRunner.h"
#include "desktop/StopSignals.h"
#include "engine/platform/Display.h"

namespace {

// Prints its own message on failure, so the caller only has to choose the status.
bool readScript(const std::string& path, desktop::Script* script) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "pebbleton: cannot read the script %s\n", path.c_str());
        return false;
    }
    std::ostringstream text;
    // An empty file still gives an empty text, which parses to a script without commands.
    text << in.rdbuf();
    *script = desktop::parseScript(text.str());
    if (!script->error.empty()) {
        std::fprintf(stderr, "pebbleton: %s: %s\n", path.c_str(), script->error.c_str());
        return false;
    }
    return true;
}

// The whole run; the host is gone, its settings written, when it returns.
int run(int argc, char** argv) {
    desktop::ParseResult parsed = desktop::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // An error wins over the version request, and the version wins over help.
    if (parsed.versionRequested && parsed.error.empty()) {
        std::fputs(desktop::versionText().c_str(), stdout);
        return 0;
    }
    if (parsed.helpRequested || !parsed.error.empty()) {
        if (!parsed.error.empty()) std::fprintf(stderr, "pebbleton: %s\n", parsed.error.c_str());
        // Usage that was asked for goes to stdout with status 0; after an error it goes to stderr
        // with 2.
        std::fputs(desktop::usageText().c_str(), parsed.error.empty() ? stdout : stderr);
        return parsed.error.empty() ? 0 : 2;
    }
    const desktop::Options& options = parsed.options;
    if (options.headless && options.scriptFile.empty()) {
        std::fprintf(stderr, "pebbleton: --headless runs a --script; there is no window to play in\n");
        return 2;
    }
    desktop::Script script;
    if (!options.scriptFile.empty() && !readScript(options.scriptFile, &script)) return 2;
    std::string error;
    if (!desktop::checkAssetFolder(options.assetsDir, &error)) {
        std::fprintf(stderr, "pebbleton: %s\n", error.c_str());
        return 2;
    }
    if (!options.headless && !eng::Display::hasScreen()) {
        std::fprintf(stderr,
                     "pebbleton: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset or cannot be "
                     "reached); without one, run a script with --headless --script FILE\n");
        return 2;
    }

    // Owned by this function, so every return below destroys the host before main goes on.
    std::unique_ptr<desktop::Host> host = desktop::Host::create(options, &error);
    if (!host) {
        std::fprintf(stderr, "pebbleton: %s\n", error.c_str());
        return 1;
    }
    // A point outside the window would touch nothing: the script is wrong, and says so before it plays.
    if (std::string outside = desktop::pointOutsideWindow(script, host->frameWidth(), host->frameHeight());
        !outside.empty()) {
        std::fprintf(stderr, "pebbleton: %s: %s\n", options.scriptFile.c_str(), outside.c_str());
        return 2;
    }
    // Starts as ok, so an interactive run passes the outcome test below.
    desktop::ScriptOutcome outcome;
    if (options.scriptFile.empty()) {
        host->runInteractive();
    } else {
        outcome = desktop::runScript(desktop::scaledToWindow(script, host->frameWidth(), host->frameHeight()), *host);
    }
    // An app that cannot go on fails as a missing asset does.
    if (!host->appFailure().empty()) {
        // Tested before the outcome, because runScript reports ok when the run ends early and
        // would hide this failure.
        std::fprintf(stderr, "pebbleton: %s\n", host->appFailure().c_str());
        return 2;
    }
    if (!outcome.ok) {
        std::fprintf(stderr, "pebbleton: %s: %s\n", options.scriptFile.c_str(), outcome.error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything else: SDL claims only signals still at their default, and never pumps them headless.
    desktop::catchStopSignals();
    // Must return before the signal is raised again, or the host would not be destroyed first.
    int status = run(argc, argv);
    // Comes back only when no stop signal was received; otherwise the process ends here and the
    // status goes unused.
    desktop::endByReceivedStopSignal();
    return status;
}

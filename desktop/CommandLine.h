#pragma once
// The options of the pebbleton program, parsed from its command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desktop/ProgramFiles.h"

namespace desktop {

struct Options {
    int width = 1280;
    int height = 800;
    std::string language;  // empty: from LANG
    std::string dataDir;   // empty: $XDG_DATA_HOME/pebbleton
    std::string assetsDir = programFiles().assetsDir;
    std::string serverUrl;  // empty: the setting
    bool headless = false;
    bool fullscreen = false;  // windowed runs: start on the whole screen, laid out for its shape
    bool mute = false;        // no sound at all, whatever the app's settings say
    bool offline = false;     // nothing sent to any server, no analytics kept
    bool kiosk = false;       // fullscreen, leaving and quitting behind the parental gate, close refused
    bool verbose = false;     // the app's debug lines on stderr
    std::string scriptFile;
    std::string screenshotDir = ".";
    std::optional<uint32_t> seed;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was valid
    bool helpRequested = false;
    bool versionRequested = false;
};

ParseResult parseCommandLine(const std::vector<std::string>& arguments);
// The help, naming the languages the installed assets have strings for.
std::string usageText();
// "pebbleton VERSION".
std::string versionText();

}  // namespace desktop

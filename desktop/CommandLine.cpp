/*
 * Turns the argument list into an Options in one pass from left to right, returning at the first
 * argument it cannot accept. Plain flags are compared one by one, while options that take a value
 * go through a table of setters writing straight into the result. Requests for help or the version
 * are only recorded, for the caller to act on. After an error the options set so far stay in the
 * result, so the error has to be looked at first.
 */
#include "desktop/CommandLine.h"

#include <cstdlib>
#include <functional>
#include <map>

#include "desktop/AssetFolder.h"
#include "desktop/WindowSize.h"

namespace desktop {

namespace {

// Writes the seed only on success. The end pointer must reach the terminator, so "12x" is refused,
// and 4294967296 is refused as one above UINT32_MAX. Empty text needs its own test because strtoul
// then stops at the terminator too.
bool parseSeed(const std::string& text, std::optional<uint32_t>* seed) {
    char* end = nullptr;
    unsigned long value = std::strtoul(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value > UINT32_MAX) return false;
    *seed = static_cast<uint32_t>(value);
    return true;
}

}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& o = result.options;
    using Setter = std::function<bool(const std::string&)>;
    // The setters hold references into result, so they are usable only while it lives. The text
    // setters store the value before testing it: an empty one is already in the options when the
    // false return makes it an error.
    const std::map<std::string, Setter> valued = {
        {"--size", [&](const std::string& v) { return parseWindowSize(v, &o.width, &o.height); }},
        {"--lang", [&](const std::string& v) { return o.language = v, !v.empty(); }},
        {"--data-dir", [&](const std::string& v) { return o.dataDir = v, !v.empty(); }},
        {"--assets", [&](const std::string& v) { return o.assetsDir = v, !v.empty(); }},
        {"--server", [&](const std::string& v) { return o.serverUrl = v, !v.empty(); }},
        {"--script", [&](const std::string& v) { return o.scriptFile = v, !v.empty(); }},
        {"--screenshot-dir", [&](const std::string& v) { return o.screenshotDir = v, !v.empty(); }},
        {"--seed", [&](const std::string& v) { return parseSeed(v, &o.seed); }},
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--headless") {
            o.headless = true;
        } else if (argument == "--fullscreen" || argument == "--window") {
            // The last of the two wins, so a launcher's --fullscreen can be overridden after it.
            o.fullscreen = argument == "--fullscreen";
        } else if (argument == "--mute") {
            o.mute = true;
        } else if (argument == "--offline") {
            o.offline = true;
        } else if (argument == "--kiosk") {
            o.kiosk = true;
        } else if (argument == "--verbose") {
            o.verbose = true;
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on after this, so a later bad option can still set an error beside the
            // request.
            result.helpRequested = true;
        } else if (argument == "--version") {
            result.versionRequested = true;
        } else if (auto found = valued.find(argument); found != valued.end()) {
            if (i + 1 >= arguments.size()) {
                result.error = argument + " needs a value";
                return result;
            }
            // The increment consumes the next argument whatever it looks like: "--lang --mute"
            // makes "--mute" the language and leaves the sound on. The message below then reads
            // the same index, which is now the value's.
            if (!found->second(arguments[++i])) {
                result.error = "bad value for " + argument + ": " + arguments[i];
                return result;
            }
        } else {
            result.error = "unknown option: " + argument;
            return result;
        }
    }
    return result;
}

std::string usageText() {
    std::string languages;
    // The codes come from the default asset folder, not from one given with --assets. Each brings
    // its own leading space, so the list follows "one of" directly.
    for (const std::string& code : languagesWithStrings(programFiles().assetsDir)) languages += " " + code;
    return "usage: pebbleton [options]\n"
           "  --size WxH          window size in pixels, each side 16 to 8192 (default 1280x800)\n"
           "  --lang CODE         device language, one of" + languages + " (default from LANG)\n"
           "  --data-dir DIR      writable and cache folder (default $XDG_DATA_HOME/pebbleton)\n"
           "  --assets DIR        asset folder (default: the installed one, else the built one)\n"
           "  --server URL        base address of the data server (default: the setting)\n"
           "  --fullscreen        start on the whole screen, laid out for its shape; F11 toggles\n"
           "                      between the screen and a window of --size at any time\n"
           "  --window            start in a window (the default); undoes a --fullscreen before it\n"
           "  --mute              no sound at all, whatever the settings say (they stay as they are)\n"
           "  --offline           send nothing to any server and keep no analytics; the app behaves as\n"
           "                      a phone without a connection (also the setting \"offline\")\n"
           "  --kiosk             for a child alone: fullscreen, quitting and F11 ask the parental gate,\n"
           "                      the window's close button is refused (off by default)\n"
           "  --headless          no window: software renderer, silent audio, simulated clock\n"
           "  --script FILE       run the commands of FILE, then quit\n"
           "  --screenshot-dir D  where `screenshot` writes PNG files\n"
           "  --seed N            seed of every random draw, for repeatable runs\n"
           "  --verbose           print the app's debug lines on stderr\n"
           "  --version           print the version and end\n"
           "  --help              print this help and end\n";
}

std::string versionText() { return std::string("pebbleton ") + PEBBLETON_VERSION + "\n"; }

}  // namespace desktop

#pragma once
// The program's host for a benchmark that plays the app in its own process, set up the same way for each: in a
// window on a private Xvfb or headless, on a data folder of its own that goes with it, against a closed server port
// and with a fixed seed, so that every run plays the same.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/XServer.h"
#include "desktop/Host.h"

namespace bench_support {

// A closed loopback port: the launch's downloads fail at once instead of waiting on a network, and the store shows
// its own pictures.
inline constexpr const char* kClosedServerUrl = "http://127.0.0.1:9/";

// A folder "pebbleton-NAME-PID" in the system's temporary folder, removed with all it holds when it goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : _path(std::filesystem::temp_directory_path() / ("pebbleton-" + name + "-" + std::to_string(getpid()))) {
        std::error_code ignored;
        std::filesystem::create_directories(_path, ignored);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path() const { return _path.string(); }

private:
    std::filesystem::path _path;
};

class BenchHost {
public:
    enum class Shows { kWindowOnOwnXvfb, kHeadless };

    // The host with a window (or frame) of width x height; null, with "NAME: why" on stderr, when the X server or
    // the host did not start. A window's server becomes the process's DISPLAY.
    static std::unique_ptr<BenchHost> start(const std::string& name, Shows shows, int width, int height) {
        std::unique_ptr<BenchHost> bench(new BenchHost(name));
        if (shows == Shows::kWindowOnOwnXvfb) {
            bench->_screen = std::make_unique<Screen>();
            const std::string& display = bench->_screen->display();
            if (display.empty()) {
                std::fprintf(stderr, "%s: Xvfb did not start\n", name.c_str());
                return nullptr;
            }
            setenv("DISPLAY", display.substr(std::string("DISPLAY=").size()).c_str(), 1);
        }
        desktop::Options options;
        options.width = width;
        options.height = height;
        options.headless = shows == Shows::kHeadless;
        options.dataDir = bench->_data.path();
        options.serverUrl = kClosedServerUrl;
        options.seed = 7;
        std::string error;
        bench->_host = desktop::Host::create(options, &error);
        if (!bench->_host) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
            return nullptr;
        }
        return bench;
    }

    desktop::Host& host() { return *_host; }

private:
    explicit BenchHost(const std::string& name) : _data(folderName(name)) {}

    static std::string folderName(std::string name) {
        for (char& c : name) c = c == ' ' ? '-' : c;
        return name;
    }

    // Gone in reverse: the host (its settings written), then its data folder, then the X server.
    std::unique_ptr<Screen> _screen;
    ScratchFolder _data;
    std::unique_ptr<desktop::Host> _host;
};

}  // namespace bench_support

// The main page coming back in with the house ads cached: each entry puts the next ad on the more-games button
// and stores which one it showed. The headless host runs the menu (offline, so the cache is what it shows) at
// 60 frames a second of the real clock and times every main-thread frame from the back button on the Memory page
// until the main page rests; the longest is printed against a frame at 60 Hz, for an ad picture about the size
// the menu draws and for the largest the server may send.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchHost.h"
#include "desktop/Host.h"
#include "engine/resources/Image.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"
#include "game/menu/MenuScene.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kEntries = 6;
constexpr int kAds = 3;

MenuScene* runningMenu() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<MenuScene*>(scene->getChildren().front());
}

bool writePicture(const std::string& path, int side) {
    std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i >> 12);
    eng::Image image;
    return image.initWithRawData(pixels.data(), pixels.size(), side, side, true) && image.saveToFile(path);
}

// A data folder whose cache holds three ads of side x side pixels, checked as complete.
bool prepareData(const std::filesystem::path& data, int side) {
    std::filesystem::create_directories(data / "cache");
    std::string list = "<listAdvRoot><check>1</check><arrayAdv>";
    for (int i = 0; i < kAds; ++i) {
        const std::string name = "com.bench.ad" + std::to_string(i);
        if (!writePicture((data / "cache" / (name + ".png")).string(), side)) return false;
        list += "<advItem><id>" + std::to_string(i) + "</id><name>" + name + "</name><img>https://x/" + name +
                ".png</img><link_Android>https://x/" + name + "</link_Android></advItem>";
    }
    std::ofstream(data / "list_adv.xml") << list << "</arrayAdv></listAdvRoot>";
    std::ofstream(data / "UserDefault.xml")
        << "<keyValueStore version=\"1\"><entry key=\"DATACHECK_FILE_ADV\" value=\"1\" />"
           "<entry key=\"ADV_IMAGES_DOWNLOADED\" value=\"true\" /></keyValueStore>";
    return true;
}

// Steps frames at 60 a second of the real clock, as a window does, until the condition holds (at most `seconds`
// of frames); the longest frame's own work in seconds, or -1.
double longestFrameUntil(desktop::Host& host, bool (*condition)(), double seconds) {
    using Clock = std::chrono::steady_clock;
    double longest = 0;
    Clock::time_point due = Clock::now();
    for (double ran = 0; ran < seconds; ran += kFrame) {
        if (condition()) return longest;
        const Clock::time_point before = Clock::now();
        if (!host.advance(kFrame)) return -1;
        const Clock::time_point after = Clock::now();
        longest = std::max(longest, std::chrono::duration<double>(after - before).count());
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame)), after);
        std::this_thread::sleep_until(due);
    }
    return condition() ? longest : -1;
}

bool mainIsIn() { return runningMenu() != nullptr && runningMenu()->getMenuState() == MENU_MAIN; }
bool memoryIsIn() { return runningMenu() != nullptr && runningMenu()->getMenuState() == MENU_MEMORY; }

bool measure(const char* name, int side) {
    const bench_support::ScratchFolder data("menu-ad-entry");
    if (!prepareData(data.path(), side)) return false;
    desktop::Options options;
    options.dataDir = data.path();
    options.headless = true;
    options.mute = true;
    options.offline = true;
    options.seed = 7;
    std::string error;
    std::unique_ptr<desktop::Host> host = desktop::Host::create(options, &error);
    bool measured = host != nullptr && longestFrameUntil(*host, mainIsIn, 30) >= 0;
    std::vector<double> stalls;
    for (int entry = 0; measured && entry < kEntries; ++entry) {
        runningMenu()->btnMemoryMenuPressed(nullptr);
        measured = longestFrameUntil(*host, memoryIsIn, 5) >= 0;
        if (!measured) break;
        runningMenu()->btnBackPressed(nullptr);
        const double longest = longestFrameUntil(*host, mainIsIn, 5);
        measured = longest >= 0;
        stalls.push_back(longest);
    }
    host.reset();
    if (!measured) {
        std::fprintf(stderr, "menu ad entry: the menu did not come back (%s)\n", error.c_str());
        return false;
    }
    std::printf("%s: longest frame of each entry (ms):", name);
    for (double stall : stalls) std::printf(" %.1f", stall * 1000);
    std::printf("\n");
    std::sort(stalls.begin(), stalls.end());
    std::printf("%s: longest frame of an entry, median %.2f ms, worst %.2f ms (%d entries)\n", name,
                stalls[stalls.size() / 2] * 1000, stalls.back() * 1000, kEntries);
    std::printf("menu-entry-stall/frame ratio (%s): %.2f\n", name, stalls[stalls.size() / 2] / kFrame);
    std::fflush(stdout);
    return true;
}

}  // namespace

int main() {
    // 512 pixels: about what the menu draws an ad at on a large screen; 4096: the largest the server may send.
    return measure("ad 512", 512) && measure("ad 4096", 4096) ? 0 : 1;
}

#include "desktop/Host.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <thread>

#include "TARVO/frame/TARVO_Settings.h"
#include "TARVO/gate/TARVO_GatedAction.h"
#include "desktop/AssetFolder.h"
#include "desktop/ProgramFiles.h"
#include "desktop/StopSignals.h"
#include "desktop/WritableFolders.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/network/NetworkSwitch.h"
#include "engine/platform/Application.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/DesktopEvents.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Display.h"
#include "engine/platform/JniHelper.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/EditBox.h"
#include "engine/time/Director.h"
#include "jni/AppEntry.h"
#include "jni/DesktopJavaSide.h"

namespace desktop {

namespace {

constexpr float kHeadlessFrame = 1.0f / 60;
// A window dragged or a machine stalled must not make the game jump ahead by seconds.
constexpr float kLongestFrame = 0.1f;
constexpr const char* kStoreFileName = "UserDefault.xml";

// The folder as an absolute path: FileUtils looks a relative name up among the assets, so pictures under a
// relative asset folder and downloads under a relative data folder would not be found.
std::filesystem::path absoluteFolder(const std::string& folder) {
    std::error_code failed;
    std::filesystem::path absolute = std::filesystem::absolute(folder, failed);
    return failed ? std::filesystem::path(folder) : absolute;
}

void configureFiles(const Options& options) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setSearchPaths({absoluteFolder(options.assetsDir).string()});
    if (!options.dataDir.empty()) {
        std::filesystem::path dataDir = absoluteFolder(options.dataDir);
        files->setWritablePath(dataDir.string());
        files->setCachePath((dataDir / "cache").string());
    }
    reportUnwritableFolders(files->getWritablePath(), files->getCachePath());
    eng::KeyValueStore::setSharedFilePath(files->getWritablePath() + kStoreFileName);
}

// English stands in for a language the app has no strings for, as on the phone; here the one who asked hears
// of it.
void configureLanguage(const std::string& code, const std::string& assetsDir) {
    if (code.empty()) return;
    eng::DeviceLanguage::setCode(code);
    const std::vector<std::string> withStrings = languagesWithStrings(assetsDir);
    std::string known;
    for (const std::string& iso : withStrings) {
        const bool same = eng::DeviceLanguage::fromCode(iso) == eng::DeviceLanguage::fromCode(code);
        if (same && eng::DeviceLanguage::hasCode(code)) return;
        known += (known.empty() ? "" : " ") + iso;
    }
    std::fprintf(stderr, "pebbleton: the app has no language %s (it has %s); using English\n", code.c_str(),
                 known.c_str());
}

void configureServices(const Options& options) {
    configureLanguage(options.language, options.assetsDir);
    // Without a seed every launch draws anew, or a child would learn the gate's first sum.
    if (options.seed) {
        eng::Random::seed(*options.seed);
    } else {
        eng::Random::seedAtRandom();
    }
    eng::DebugLog::setEnabled(options.verbose);
    // Read by the app's settings, which the environment overrides.
    if (!options.serverUrl.empty()) setenv("PEBBLETON_SERVER_URL", options.serverUrl.c_str(), 1);
    if (options.offline) setenv("PEBBLETON_OFFLINE", "1", 1);
    if (options.kiosk) setenv("PEBBLETON_KIOSK", "1", 1);
    eng::NetworkSwitch::setOffline(TARVO_Settings::sharedSettings().getString("offline") == "1");
}

// Opened once the first frame is up: nothing sounds before the splash starts, and a sound card that fails takes
// its time tearing down.
void startAudio(const Options& options) {
    eng::AudioEngine& audio = eng::AudioEngine::shared();
    std::string noSound;
    // Muted, the sound card is never opened: sounds run their course in silence, and the settings stay as
    // the family set them.
    const bool audible = !options.headless && !options.mute;
    if (audible && !audio.start(eng::AudioEngine::Output::Mixer, &noSound)) {
        std::fprintf(stderr, "pebbleton: no sound (%s); the game plays silently\n", noSound.c_str());
    }
    if (!audio.isStarted() && !audio.start(eng::AudioEngine::Output::Silent)) {
        std::fprintf(stderr, "pebbleton: no audio output, sounds stay silent\n");
    }
}

// Run once the first frame is shown, or at the first call into Java if one comes earlier: creating the VM is the
// longest step of a launch, and the first frame needs nothing of Java. On the main thread, not a thread of its own:
// the VM sets the process's locale from the environment while it starts, and a window made meanwhile would get
// its title in another encoding (what X reads as WM_NAME) while SDL's own locale switching raced with it.
void startJavaSide() {
    if (!eng::JniHelper::startVm({programFiles().javaJar}) ||
        !startDesktopJavaSide(eng::FileUtils::getInstance()->getWritablePath())) {
        std::fprintf(stderr, "pebbleton: the Java side did not start (%s); platform services answer defaults\n",
                     eng::JniHelper::lastError().c_str());
    }
}

// A window shows a frame only when something in it can have changed; headless frames are only looked at in
// screenshots, which draw their own. PEBBLETON_DRAW ("every-frame", "on-change") sets either outright, to
// compare the two (headless, a screenshot then saves the frame last drawn).
eng::Director::DrawMode drawModeFor(const Options& options) {
    const char* asked = std::getenv("PEBBLETON_DRAW");
    const std::string mode = asked != nullptr ? asked : "";
    if (mode == "every-frame") return eng::Director::DrawMode::kEveryFrame;
    if (mode == "on-change") return eng::Director::DrawMode::kOnChange;
    return options.headless ? eng::Director::DrawMode::kWhenAsked : eng::Director::DrawMode::kOnChange;
}

}  // namespace

Host::Host(const Options& options) : _options(options) {}

std::unique_ptr<Host> Host::create(const Options& options, std::string* error) {
    std::unique_ptr<Host> host(new Host(options));
    host->_display = options.headless ? eng::Display::createHeadless(options.width, options.height, error)
                                      : eng::Display::createWindow("Pebbleton", options.width, options.height,
                                                                   options.fullscreen || options.kiosk, error);
    if (!host->_display) return nullptr;
    if (!options.headless) {
        host->_events = std::make_unique<eng::DesktopEvents>(host->_display->getRenderer(), host->_display->getSize());
        if (options.kiosk) {
            host->_events->setKioskGuard(
                [](std::function<void()> action) { TARVO_GatedAction::open(std::move(action)); });
        }
    }
    eng::Director* director = eng::Director::getInstance();
    director->setRenderer(&host->_display->getRenderer());
    director->setWinSize(host->_display->getSize());
    director->setDrawMode(drawModeFor(options));
    configureFiles(options);
    configureServices(options);
    eng::JniHelper::deferVmStart(startJavaSide);
    // The app starts as on the phone: its native entry makes the delegate, then launching finishes. The entry gets
    // no environment: the VM is not up yet, and it attaches on demand anyway.
    pebbletonAppInit(nullptr);
    eng::Application* app = eng::Application::getInstance();
    if (app == nullptr || !app->applicationDidFinishLaunching()) {
        *error = "the app did not launch";
        return nullptr;
    }
    return host;
}

Host::~Host() {
    eng::Director* director = eng::Director::getInstance();
    director->end();
    director->mainLoop(0);
    director->setRenderer(nullptr);
    eng::AudioEngine::shared().end();
    // However the run ends, what the app set but had not flushed yet is kept.
    eng::KeyValueStore::shared().flush();
}

int Host::frameWidth() const { return static_cast<int>(_display->getSize().width); }

int Host::frameHeight() const { return static_cast<int>(_display->getSize().height); }

bool Host::frame(float dt) {
    if (_events && !_events->pump()) return false;
    if (receivedStopSignal() != 0) return false;
    eng::Director* director = eng::Director::getInstance();
    director->mainLoop(dt);
    if (director->isEnded()) return false;
    if (director->drewLastFrame()) _display->present();
    // Headless, every frame run counts as shown.
    const bool shown = director->drewLastFrame() || (_options.headless && director->isAnimating());
    _startupMarks.frameEnded(shown);
    if (shown && !_firstFrameShown) {
        _firstFrameShown = true;
        startAudio(_options);
        eng::JniHelper::runDeferredVmStart();
    }
    return true;
}

void Host::runInteractive() { advanceRealTime(std::numeric_limits<double>::infinity()); }

std::string Host::appFailure() const { return eng::Director::getInstance()->getFailure(); }

bool Host::advanceRealTime(double seconds) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    eng::Director* director = eng::Director::getInstance();
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    bool slept = false;
    while (Seconds(last - start).count() < seconds) {
        Clock::time_point now = Clock::now();
        const double elapsed = Seconds(now - last).count();
        const double interval = director->getAnimationInterval();
        float dt = static_cast<float>(std::min(elapsed, static_cast<double>(kLongestFrame)));
        if (slept) {
            // The frame after a sleep steps what it starts by one frame; the sleep itself only moved the clock.
            dt = static_cast<float>(std::min(elapsed, interval));
            director->passIdleTime(static_cast<float>(elapsed - dt));
        }
        last = now;
        if (!frame(dt)) return false;
        // Vsync paces most displays; a faster one, or a renderer without vsync, still gets the app's frame rate.
        // A window with nothing due sleeps until its next input or its next timer.
        const double due = director->secondsUntilWork();
        slept = _events != nullptr && due > interval;
        if (slept) {
            _events->waitForEvent(std::min(due, seconds - Seconds(Clock::now() - start).count()));
        } else {
            std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(Seconds(interval)));
        }
    }
    return true;
}

bool Host::advance(double seconds) {
    if (!_options.headless) return advanceRealTime(seconds);
    long frames = std::lround(seconds / kHeadlessFrame);
    for (long i = 0; i < frames; ++i) {
        if (!frame(kHeadlessFrame)) return false;
    }
    return true;
}

void Host::touch(eng::EventTouch::EventCode phase, int touchId, float x, float y) {
    eng::sendTouch(phase, touchId, x, y);
}

void Host::keyBack() { eng::sendBackKey(); }

// Where the window's typed text goes: into the edit box that has the keyboard.
bool Host::typeText(const std::string& text) {
    eng::Director::getInstance()->setNeedsDraw();
    return eng::EditBox::handleTextInput(text);
}

void Host::enterBackground() { eng::sendEnterBackground(); }

void Host::enterForeground() { eng::sendEnterForeground(); }

bool Host::screenshot(const std::string& name, std::string* error) {
    eng::FileUtils::getInstance()->createDirectory(_options.screenshotDir);
    // A window's picture is gone once presented; headless frames drawn by the director stay on the surface, and
    // are saved as a child saw them.
    eng::Director* director = eng::Director::getInstance();
    if (!_options.headless || director->getDrawMode() == eng::Director::DrawMode::kWhenAsked) director->drawScene();
    return _display->saveFrame(_options.screenshotDir + "/" + name + ".png", error);
}

std::string Host::runningScene() const {
    const eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildren().empty()) return "";
    return scene->getChildren().front()->getName();
}

}  // namespace desktop

#include "desktop/ScriptRunner.h"

#include "engine/platform/PointerIds.h"

namespace desktop {

namespace {
// A tap is a press held for a few frames, as a child's finger would.
constexpr double kTapHoldSeconds = 0.05;
// A script's finger N is physical finger N; a tap is a finger of its own beside them.
eng::PointerIds::Pointer scriptFinger(int number) { return {0, number}; }
const eng::PointerIds::Pointer kTapFinger{1, 0};

// A finger's phase reaches the app under the id the phone would give it; a finger not down is no touch.
void touch(HostControls& host, eng::PointerIds& ids, eng::EventTouch::EventCode phase,
           const eng::PointerIds::Pointer& finger, float x, float y) {
    int id = phase == eng::EventTouch::EventCode::kBegan   ? ids.press(finger)
             : phase == eng::EventTouch::EventCode::kEnded ? ids.release(finger)
                                                           : ids.find(finger);
    if (id >= 0) host.touch(phase, id, x, y);
}
}  // namespace

ScriptOutcome runScript(const Script& script, HostControls& host) {
    using Kind = ScriptCommand::Kind;
    using Phase = eng::EventTouch::EventCode;
    eng::PointerIds ids;
    for (const ScriptCommand& command : script.commands) {
        switch (command.kind) {
            case Kind::Wait:
                if (!host.advance(command.seconds)) return {};
                break;
            case Kind::WaitReal:
                if (!host.advanceRealTime(command.seconds)) return {};
                break;
            case Kind::Tap:
                touch(host, ids, Phase::kBegan, kTapFinger, command.x, command.y);
                if (!host.advance(kTapHoldSeconds)) return {};
                touch(host, ids, Phase::kEnded, kTapFinger, command.x, command.y);
                break;
            case Kind::Down:
                touch(host, ids, Phase::kBegan, scriptFinger(command.touchId), command.x, command.y);
                break;
            case Kind::Move:
                touch(host, ids, Phase::kMoved, scriptFinger(command.touchId), command.x, command.y);
                break;
            case Kind::Up:
                touch(host, ids, Phase::kEnded, scriptFinger(command.touchId), command.x, command.y);
                break;
            case Kind::KeyBack:
                host.keyBack();
                break;
            case Kind::Type:
                if (!host.typeText(command.text)) {
                    return {false, "line " + std::to_string(command.line) + ": no text field has the keyboard"};
                }
                break;
            case Kind::Background:
                // The app loses the fingers that are down, and their ids with them.
                host.enterBackground();
                ids.clear();
                break;
            case Kind::Foreground:
                host.enterForeground();
                break;
            case Kind::Screenshot: {
                std::string error;
                if (!host.screenshot(command.name, &error)) {
                    return {false, "line " + std::to_string(command.line) + ": " + error};
                }
                break;
            }
            case Kind::Scene: {
                const std::string running = host.runningScene();
                if (running != command.name) {
                    return {false, "line " + std::to_string(command.line) + ": the running scene is \"" + running +
                                       "\", not \"" + command.name + "\""};
                }
                break;
            }
            case Kind::Quit:
                return {};
        }
    }
    return {};
}

}  // namespace desktop

#include "desktop/ScriptRunner.h"

namespace desktop {

namespace {
// A tap is a press held for a few frames, as a child's finger would.
constexpr double kTapHoldSeconds = 0.05;
}  // namespace

ScriptOutcome runScript(const Script& script, HostControls& host) {
    using Kind = ScriptCommand::Kind;
    for (const ScriptCommand& command : script.commands) {
        switch (command.kind) {
            case Kind::Wait:
                if (!host.advance(command.seconds)) return {};
                break;
            case Kind::WaitReal:
                if (!host.advanceRealTime(command.seconds)) return {};
                break;
            case Kind::Tap:
                host.touch(eng::EventTouch::EventCode::kBegan, 0, command.x, command.y);
                if (!host.advance(kTapHoldSeconds)) return {};
                host.touch(eng::EventTouch::EventCode::kEnded, 0, command.x, command.y);
                break;
            case Kind::Down:
                host.touch(eng::EventTouch::EventCode::kBegan, command.touchId, command.x, command.y);
                break;
            case Kind::Move:
                host.touch(eng::EventTouch::EventCode::kMoved, command.touchId, command.x, command.y);
                break;
            case Kind::Up:
                host.touch(eng::EventTouch::EventCode::kEnded, command.touchId, command.x, command.y);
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
                host.enterBackground();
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

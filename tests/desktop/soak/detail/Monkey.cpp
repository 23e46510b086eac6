#include "tests/desktop/soak/detail/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/desktop/soak/MonkeyScript.h"
#include "tests/desktop/soak/detail/MenuTargets.h"

namespace testing_support::soak {

namespace {
// Where random play goes in each scene: everywhere but the back button's corner (and, in Paint, the tray
// of erase and save, which gets moves of its own).
constexpr Area kGameArea{0.13f, 0.04f, 0.98f, 0.97f};
constexpr Area kPaintArea{0.15f, 0.04f, 0.99f, 0.97f};
// Between the main page's buttons.
constexpr Area kMainMiddle{0.46f, 0.3f, 0.54f, 0.95f};

// Paint's left tray in the pixels of the window each screen shape's tray was placed for: guided fill,
// erase, the erase box's yes, save.
struct PaintTray {
    int width, height;
    Point guided, erase, yes, save;
    float ratio() const { return static_cast<float>(width) / height; }
};
constexpr PaintTray kPaintTrays[] = {
    {1024, 768, {59, 502}, {59, 376}, {602, 400}, {59, 250}},
    {1280, 800, {74, 611}, {74, 480}, {753, 420}, {74, 348}},
    {1920, 1080, {110, 832}, {110, 655}, {1129, 570}, {110, 478}},
    {2160, 1080, {108, 869}, {108, 613}, {1270, 574}, {108, 356}},
};

// Main page and game positions for a 1280x800 window; they scale with the window. The menu pages' buttons
// are laid out per shape (MenuTargets).
constexpr Point kMemoryButton{275, 336}, kStickersButton{1005, 336}, kPaintButton{275, 653},
    kMusicButton{1005, 653}, kStoreButton{1200, 60}, kBackButton{80, 80}, kPauseHome{640, 615};

constexpr int kWrongAnswersBeforeTheGateShuts = 3;
constexpr double kShutSeconds = 60;
constexpr double kLockOutEndMargin = 1.5;
constexpr double kOpeningSeconds = 1.5;  // from the tap that opens the gate until it stands
// Of twenty answered gates, so many go on to the lock-out.
constexpr int kLockOutRolls = 2;

}  // namespace

Monkey::Monkey(unsigned seed, ScriptWriter& out) : _out(out), _random(seed), _chaos(out, _random) {
    // The gate draws its sums from the C library's generator, which the program seeds with its --seed, the
    // monkey's own: this model of it starts from the same state.
    std::srand(seed);
}

void Monkey::playFor(double seconds) {
    std::vector<Episode> firstRound;
    for (int kind = 0; kind < static_cast<int>(Episode::Count); ++kind) firstRound.push_back(static_cast<Episode>(kind));
    std::shuffle(firstRound.begin(), firstRound.end(), _random);
    for (size_t next = 0; _out.seconds() < seconds; ++next) {
        Episode episode = next < firstRound.size() ? firstRound[next]
                                                   : static_cast<Episode>(_chaos.upTo(static_cast<int>(Episode::Count)));
        play(episode);
        _out.screenshot("checkpoint_" + std::to_string(++_checkpoints));
    }
    // The menu remembers the players of the last Memory game; the tour after the monkey expects one.
    if (_memoryPlayers == 2) {
        memory(1, 2);
        _out.screenshot("checkpoint_" + std::to_string(++_checkpoints));
    }
}

void Monkey::play(Episode episode) {
    switch (episode) {
        case Episode::Memory: return memory(1 + _chaos.upTo(2), _chaos.between(10, 40));
        case Episode::Paint: return paint();
        case Episode::Stickers: return stickers();
        case Episode::Music: return music();
        case Episode::MenuPages: return menuPages();
        case Episode::QuitBox: return quitBox();
        case Episode::Settings: return settings();
        case Episode::Store: return store();
        case Episode::Count: break;
    }
}

void Monkey::memory(int players, double seconds) {
    _memoryPlayers = players;
    const int level = 1 + _chaos.upTo(4);
    _out.comment("Memory, " + std::to_string(players) + " player(s), card level " + std::to_string(level));
    _out.tap(_out.scaled(kMemoryButton.x, kMemoryButton.y));
    _out.wait(3);
    _out.tap(memoryPlayers(players, _out.width(), _out.height()));
    _out.wait(0.3);
    _out.tap(memoryCardLevel(level, _out.width(), _out.height()));
    _out.wait(5);
    _chaos.play(kGameArea, seconds, true);
    leaveGame();
    leavePage();
}

void Monkey::paint() {
    const int page = 1 + _chaos.upTo(20);
    _out.comment("Paint, page " + std::to_string(page));
    _out.tap(_out.scaled(kPaintButton.x, kPaintButton.y));
    _out.wait(3.6);
    _out.tap(paintPage(page, _out.width(), _out.height()));
    _out.wait(5);
    // The tray drawn for the nearest screen shape, at the same fractions of this window.
    const float ratio = static_cast<float>(_out.width()) / _out.height();
    const PaintTray* tray = &kPaintTrays[0];
    for (const PaintTray& candidate : kPaintTrays) {
        if (std::abs(candidate.ratio() - ratio) < std::abs(tray->ratio() - ratio)) tray = &candidate;
    }
    auto on = [&](const Point& p) {
        return _out.fraction(static_cast<float>(p.x) / tray->width, static_cast<float>(p.y) / tray->height);
    };
    const double end = _out.seconds() + _chaos.between(15, 45);
    while (_out.seconds() < end) {
        switch (_chaos.upTo(6)) {
            case 0:
                _out.tap(on(tray->guided));  // guided fill on or off
                _out.wait(1.5);
                break;
            case 1:
                _out.tap(on(tray->erase));
                _out.wait(1);
                _out.tap(on(tray->yes));
                _out.wait(1);
                break;
            case 2:
                _out.tap(on(tray->save));
                _out.wait(8);  // the saving notice, then the saved one, close themselves; they hold the back key
                break;
            default:
                _chaos.play(kPaintArea, 4, true);
                break;
        }
    }
    leaveGame();
    leavePage();
}

void Monkey::stickers() {
    const int level = 1 + _chaos.upTo(12);
    _out.comment("Stickers, level " + std::to_string(level));
    _out.tap(_out.scaled(kStickersButton.x, kStickersButton.y));
    _out.wait(3);
    _out.tap(stickersLevel(level, _out.width(), _out.height()));
    _out.wait(5);
    const double end = _out.seconds() + _chaos.between(15, 45);
    while (_out.seconds() < end) {
        if (_chaos.chance(0.6)) {
            // A piece out of the tray: sideways first, then anywhere.
            Point from = _out.fraction(0.924f, static_cast<float>(_chaos.between(0.1, 0.9)));
            Point to = _chaos.pointIn(kGameArea);
            _out.down(0, from);
            _out.move(0, {from.x - 10, from.y});
            _out.move(0, {from.x - 20, from.y});
            _out.wait(0.05);
            _out.move(0, {(from.x + to.x) / 2, (from.y + to.y) / 2});
            _out.wait(0.05);
            _out.move(0, to);
            _out.up(0, to);
            _out.wait(_chaos.between(0.1, 1));
        } else {
            _chaos.play(kGameArea, 3, true);
        }
    }
    leaveGame();
    leavePage();
}

void Monkey::music() {
    _out.comment("Music");
    _out.tap(_out.scaled(kMusicButton.x, kMusicButton.y));
    _out.wait(3);
    _chaos.play(kGameArea, _chaos.between(10, 30), true);
    leaveGame();
}

void Monkey::menuPages() {
    const Point pages[] = {kMemoryButton, kStickersButton, kPaintButton};
    const int page = _chaos.upTo(3);
    _out.comment("a menu page and back");
    _out.tap(_out.scaled(pages[page].x, pages[page].y));
    if (_chaos.chance(0.3)) {
        // A second button while the first one's animation runs: it reaches nothing.
        _out.wait(0.2);
        const Point& other = pages[(page + 1) % 3];
        _out.tap(_out.scaled(other.x, other.y));
    }
    _out.wait(page == 2 ? 3.6 : 3);
    if (page == 0) {
        for (int taps = _chaos.upTo(4); taps > 0; --taps) {
            _out.tap(memoryPlayers(_chaos.chance(0.5) ? 1 : 2, _out.width(), _out.height()));
            _out.wait(0.3);
        }
    }
    if (_chaos.chance(0.3)) _chaos.awayAndBack(kMainMiddle, false);  // a held finger could choose a game
    leavePage();
}

void Monkey::quitBox() {
    _out.comment("the quit box, answered no by the back key");
    _chaos.play(kMainMiddle, _chaos.between(1, 5), false);
    _out.keyBack();
    _out.wait(1);
    if (_chaos.chance(0.3)) _chaos.awayAndBack(kMainMiddle, false);  // a held finger could answer yes
    _out.keyBack();
    _out.wait(1.5);
}

void Monkey::settings() {
    _out.comment("the settings button and its gate");
    const bool through = throughGate([this] {
        _out.tap(_out.fraction(0.06f, 0.08f));
        _out.wait(1);
    });
    if (through) infoPanel();
}

void Monkey::store() {
    _out.comment("the more-games store");
    _out.tap(_out.scaled(kStoreButton.x, kStoreButton.y));
    _out.wait(1.5);
    if (_chaos.chance(0.5)) {
        // Down to the last row, held still so the grid does not fling, then a game there: the gate.
        for (int drag = 0; drag < 2; ++drag) {
            _out.down(1, _out.scaled(640, 700));
            for (int y = 600; y >= 300; y -= 100) {
                _out.wait(0.05);
                _out.move(1, _out.scaled(640, static_cast<float>(y)));
            }
            _out.wait(0.3);
            _out.up(1, _out.scaled(640, 300));
            _out.wait(0.5);
        }
        const bool through = throughGate([this] {
            _out.tap(_out.scaled(640, 650));
            _out.wait(1);
        });
        if (through) _out.wait(1);
    }
    // Long drags on the grid, below the banners: a short one is a tap on a game, and one on a banner that
    // does not move sideways is a tap on it, which asks the gate.
    for (int drags = _chaos.upTo(5); drags > 0; --drags) {
        const float fromY = static_cast<float>(_chaos.between(0.6, 0.95));
        const float length = static_cast<float>(_chaos.between(0.15, 0.3));
        // Up, else down; where neither fits the drag goes to the farther end of the grid, never as short as
        // a tap.
        const float toY = fromY - length >= 0.6f    ? fromY - length
                          : fromY + length <= 0.98f ? fromY + length
                          : fromY - 0.6f > 0.98f - fromY ? 0.6f
                                                         : 0.98f;
        const float x = static_cast<float>(_chaos.between(0.3, 0.7));
        _out.down(1, _out.fraction(x, fromY));
        for (int step = 1; step <= 4; ++step) {
            _out.wait(0.04);
            _out.move(1, _out.fraction(x, fromY + (toY - fromY) * step / 4));
        }
        _out.up(1, _out.fraction(x, toY));
        _out.wait(_chaos.between(0.3, 4));  // the banners move on meanwhile
    }
    _out.keyBack();
    _out.wait(1.5);
}

void Monkey::leaveGame() {
    if (_chaos.chance(0.5)) {
        _out.keyBack();
        _out.wait(1.2);
        _out.tap(_out.scaled(kPauseHome.x, kPauseHome.y));
    } else {
        _out.tap(_out.scaled(kBackButton.x, kBackButton.y));  // the first tap arms it, the second leaves
        _out.wait(0.3);
        _out.tap(_out.scaled(kBackButton.x, kBackButton.y));
    }
    _out.wait(3.7);
}

void Monkey::leavePage() {
    if (_chaos.chance(0.5))
        _out.keyBack();
    else
        _out.tap(_out.scaled(kBackButton.x, kBackButton.y));
    _out.wait(3.3);
}

bool Monkey::throughGate(const std::function<void()>& open) {
    // The gate is shut or not as the tap that opens it finds it. The app's count of the minute may differ
    // from the monkey's by a few frames, so near the end of a lock-out the monkey waits it out first.
    const double untilEnd = _gateShutUntil - _out.runningSeconds();
    if (untilEnd > -kLockOutEndMargin && untilEnd < kLockOutEndMargin + kOpeningSeconds)
        _out.wait(untilEnd + kLockOutEndMargin);
    const bool shut = gateShut();
    open();
    if (shut) {
        seeShutNotice();
        return false;
    }
    _gateSum = nextGateSum();  // the sum of a gate that asks one
    const int roll = _chaos.upTo(20);
    if (roll < kLockOutRolls) {
        _out.comment("wrong answers until the gate shuts");
        for (int inARow = _wrongInARow + 1;; ++inARow) {
            _out.tap(gateNumber(1 + (_gateSum + _chaos.upTo(8)) % 9));  // any of the other eight
            if (inARow == kWrongAnswersBeforeTheGateShuts) break;
            _out.wait(0.8);  // the panel shakes and asks again
            _gateSum = nextGateSum();
        }
        _wrongInARow = 0;
        _gateShutUntil = _out.runningSeconds() + kShutSeconds;
        _out.wait(1.5);  // it shakes and closes
        open();
        seeShutNotice();
        return false;
    }
    // Otherwise the monkey stops one short of the lock-out.
    const int wrong = std::min(roll < 10   ? 0
                               : roll < 14 ? 1
                                           : 2,
                               kWrongAnswersBeforeTheGateShuts - 1 - _wrongInARow);
    for (int attempt = 1; attempt <= wrong; ++attempt) {
        const int number = 1 + (_gateSum + _chaos.upTo(8)) % 9;  // any of the other eight
        _out.tap(gateNumber(number));
        _out.wait(0.8);  // the panel shakes
        ++_wrongInARow;
        _gateSum = nextGateSum();
    }
    if (_chaos.chance(0.2)) {
        _out.keyBack();  // the grown-up gives up
        _out.wait(1.5);
        return false;
    }
    _out.tap(gateNumber(_gateSum));
    _out.wait(1.5);
    _wrongInARow = 0;
    return true;
}

bool Monkey::gateShut() const { return _out.runningSeconds() < _gateShutUntil; }

void Monkey::seeShutNotice() {
    _out.comment("the gate is shut: its notice, then the back key");
    _out.screenshot(std::string(kShutNoticeShot) + std::to_string(++_shutNotices));
    _out.keyBack();
    _out.wait(1.5);
}

void Monkey::infoPanel() {
    _out.comment("the settings panel");
    listDrag(0.75f, 0.375f);  // down past the newsletter card to the settings card
    listDrag(0.6f, 0.225f);
    const float side = 0.425f * _out.height() / _out.width();
    if (_chaos.chance(0.5)) {
        _out.tap(_out.fraction(0.5f + side, 0.675f));  // sound effects
        _out.wait(0.5);
    }
    if (_chaos.chance(0.5)) {
        _out.tap(_out.fraction(0.5f + side, 0.775f));  // music
        _out.wait(0.5);
    }
    listDrag(0.375f, 0.75f);  // back up to the newsletter card
    if (_chaos.chance(0.7)) {
        _out.tap(_out.fraction(0.5f, 0.75f));
        _out.wait(1);
        const std::string addresses[] = {"mum@example.com", "dad.kid+news@home.example.org", "not an address", "@@",
                                         std::string(120, 'a') + "@example.com"};
        _out.type(addresses[_chaos.upTo(5)]);
        _out.wait(0.3);
        _out.keyBack();  // closes the form only
        _out.wait(1);
    }
    for (int drags = _chaos.upTo(4); drags > 0; --drags) {
        listDrag(static_cast<float>(_chaos.between(0.3, 0.8)), static_cast<float>(_chaos.between(0.3, 0.8)));
    }
    _out.keyBack();
    _out.wait(1.5);
}

void Monkey::listDrag(float fromY, float toY) {
    const float x = 0.5f - 0.425f * _out.height() / _out.width();
    _out.down(1, _out.fraction(x, fromY));
    for (int step = 1; step <= 4; ++step) {
        _out.wait(0.05);
        _out.move(1, _out.fraction(x, fromY + (toY - fromY) * step / 4));
    }
    _out.wait(0.3);  // held still, so the list does not fling
    _out.up(1, _out.fraction(x, toY));
    _out.wait(0.5);
}

Point Monkey::gateNumber(int number) const { return soak::gateNumber(number, _out.width(), _out.height()); }

int Monkey::nextGateSum() {
    const int a = std::rand() % 4 + 1;
    const int b = std::rand() % 4 + 1;
    return a + b;
}

}  // namespace testing_support::soak

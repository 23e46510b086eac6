#pragma once
// The monkey's episodes: each starts and ends on the idle main menu and knows the way into its scene.
#include <functional>
#include <random>

#include "tests/desktop/soak/detail/Chaos.h"
#include "tests/desktop/soak/detail/ScriptWriter.h"

namespace testing_support::soak {

class Monkey {
public:
    Monkey(unsigned seed, ScriptWriter& out);

    // Episodes until `seconds` of simulated time are written; all kinds once in a random order first. It ends
    // on the idle main menu with one player chosen for Memory.
    void playFor(double seconds);

private:
    enum class Episode { Memory, Paint, Stickers, Music, MenuPages, QuitBox, Settings, Store, Count };

    void play(Episode episode);
    void memory(int players, double seconds);
    void paint();
    void stickers();
    void music();
    void menuPages();
    void quitBox();
    void settings();
    void store();

    // The way out of a game: its pause panel's home button or its back button, tapped twice.
    void leaveGame();
    // From a menu page to the main page, by the back key or the page's back button.
    void leavePage();
    // Opens the gate the given way and answers it: wrongly up to twice first and then rightly, or gives up;
    // now and then it goes on to the third wrong answer in a row, which shuts the gate for a minute, and opens
    // it again to see the notice. A gate still shut shows its notice, which is shot and closed. Whether the
    // grown-up got through.
    bool throughGate(const std::function<void()>& open);
    void seeShutNotice();
    bool gateShut() const;
    void infoPanel();
    void listDrag(float fromY, float toY);

    Point gateNumber(int number) const;
    int nextGateSum();

    ScriptWriter& _out;
    std::mt19937 _random;
    Chaos _chaos;
    int _gateSum = 0;
    int _wrongInARow = 0;
    // The app's running time at which the gate opens again; before the first lock-out, none.
    double _gateShutUntil = -1;
    int _shutNotices = 0;
    int _checkpoints = 0;
    int _memoryPlayers = 1;
};

}  // namespace testing_support::soak

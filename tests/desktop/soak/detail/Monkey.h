#pragma once
// The monkey's episodes: each starts and ends on the idle main menu and knows the way into its scene.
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
    // Answers the open gate, wrongly up to twice first (never a third time in a row), or gives up; whether it
    // let the grown-up through.
    bool answerGate();
    void infoPanel();
    void listDrag(float fromY, float toY);

    Point gateNumber(int number) const;
    int nextGateSum();

    ScriptWriter& _out;
    std::mt19937 _random;
    Chaos _chaos;
    int _gateSum = 0;
    int _wrongInARow = 0;
    int _checkpoints = 0;
    int _memoryPlayers = 1;
};

}  // namespace testing_support::soak

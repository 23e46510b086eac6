#pragma once
// The monkey soak: a seeded random player over the whole app, written out as a plain host script.
#include <string>

namespace testing_support::soak {

// A script for a window of width x height: episodes that each leave the main menu for a scene (the games,
// the menu pages, the quit box, the parental gate, the settings panel, the store), play there with
// random taps, drags and key presses, and come back; after each one the main menu is shot as
// "checkpoint_N". Once `minutes` of simulated time are spent, the menu tour of tests/e2e/menu_tour.txt
// (from its "main" shot on) plays, and the script quits. The app must run with --seed `seed`.
std::string monkeyScript(unsigned seed, double minutes, int width, int height);

// The shots of the shut gate's notice are named this and a number from 1; now and then the monkey answers
// the gate wrongly three times in a row and opens it again.
inline constexpr char kShutNoticeShot[] = "gate_shut_";

}  // namespace testing_support::soak

#pragma once
// The main menu's page states: which page shows and whether it is animating in, idle or out.
#include <cstdint>

enum enMenuPageState : int32_t {
    MENU_MAIN_IN = 1,
    MENU_MAIN = 2,  // the game buttons, settings and more games work only here
    MENU_MAIN_OUT = 3,
    MENU_MEMORY_IN = 4,
    MENU_MEMORY = 5,  // the card-level buttons work only here
    MENU_MEMORY_OUT = 6,
    MENU_STICKERS_IN = 7,
    MENU_STICKERS = 8,
    MENU_STICKERS_OUT = 9,
    MENU_PAINT_IN = 10,
    MENU_PAINT = 11,
    MENU_PAINT_OUT = 12,
    MENU_SETTINGS = 13,  // the settings panel is opening from the main page
};

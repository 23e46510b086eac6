#pragma once
// Where a memory game is: waiting for a try's first or second card, checking a pair, or over.
#include <cstdint>

enum enCardGameState : int32_t {
    GAME_READY = 0,     // waiting for the first card of a try
    GAME_STARTING = 1,  // before the first set-up
    GAME_ONE_UP = 2,    // the first card of the try is turning or up
    GAME_TWO_UP = 3,    // the second card is turning
    GAME_CHECKING = 4,  // the pair check runs
    GAME_FINISHED = 5,  // over, or a new deal was asked for; cards are refused
};

#pragma once
// Where a memory card is in its life: face down, turning up, face up, or part of a found pair.
#include <cstdint>

enum enCardState : int32_t {
    CARD_COVERED = 0,  // face down, can be taken
    CARD_FACE_UP = 1,  // the face picture shows
    CARD_TURNING = 2,  // taken, the turn-up has started
    CARD_MATCHED = 3,  // part of a found pair
};

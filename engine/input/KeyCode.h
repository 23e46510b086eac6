#pragma once
// Keys the app reacts to; the device back key has code 6.

namespace eng {

enum class KeyCode : int {
    kNone = 0,
    kBack = 6,  // the desktop host sends Escape and Backspace as this key
    kMenu = 7,
    kEnter = 8,
    kSpace = 9,
    kLeft = 10,
    kRight = 11,
    kUp = 12,
    kDown = 13,
};

}  // namespace eng

#pragma once
// What a host reports to the app: fingers in window pixels from the top-left, the back key, the app's life.
// Each has the next frame drawn.
#include "engine/input/EventTouch.h"

namespace eng {

// Hands one finger to the event dispatcher, turning window pixels (y down) into world pixels (y up).
void sendTouch(EventTouch::EventCode code, int touchId, float windowX, float windowY);
// A press and release of the device back key.
void sendBackKey();
// Tells the running application it went to the background (came back to the foreground); going to the
// background cancels the fingers that are down, as a phone does.
void sendEnterBackground();
void sendEnterForeground();

}  // namespace eng

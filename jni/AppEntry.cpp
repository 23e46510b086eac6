#include "jni/AppEntry.h"

#include <cstdio>

#include "game/AppDelegate.h"

namespace {

// Lives to the end of the process; never destroyed with the statics, since it ends the engine's audio.
AppDelegate* appDelegate = nullptr;

}  // namespace

extern "C" JNIEXPORT void pebbletonAppInit(JNIEnv*) {
    // The platform log of the desktop is stderr.
    std::fprintf(stderr, "D/main: pebbletonAppInit\n");
    delete appDelegate;
    appDelegate = new AppDelegate();
}

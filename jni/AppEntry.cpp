#include "jni/AppEntry.h"

#include "engine/platform/DebugLog.h"
#include "game/AppDelegate.h"

namespace {

// Lives to the end of the process; never destroyed with the statics, since it ends the engine's audio.
AppDelegate* appDelegate = nullptr;

}  // namespace

extern "C" JNIEXPORT void pebbletonAppInit(JNIEnv*) {
    eng::DebugLog::write("main", "pebbletonAppInit");
    delete appDelegate;
    appDelegate = new AppDelegate();
}

/*
 * Hands the desktop app's data folder and a fixed list of settings to the Java side as system
 * properties, then registers the native callbacks. Properties go first, so they are in place
 * before any callback is registered.
 */
#include "jni/DesktopJavaSide.h"

#include "TARVO/frame/TARVO_Settings.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/JniStaticCall.h"
#include "engine/platform/UserFolders.h"
#include "jni/UtilActivityNatives.h"

namespace {

constexpr const char* kPassedSettings[] = {
    "app_name",          "app_version",    "bundle_identifier", "country",      "api_level",
    "connection_status", "store_page_url", "desktop_opener",    "pictures_dir",      "offline",
};

// The prefix is added here, so callers pass the bare name: "country" is stored as
// "pebbleton.country".
void setJavaProperty(const std::string& name, const std::string& value) {
    eng::JniStaticCall::call<std::string>("", "java/lang/System", "setProperty",
                                          "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                          "pebbleton." + name, value);
}

}  // namespace

bool startDesktopJavaSide(const std::string& dataFolder) {
    // Every later step calls into Java, so without an environment nothing is set or registered.
    if (!eng::JniHelper::getEnv()) return false;
    setJavaProperty("data_dir", dataFolder);
    const TARVO_Settings& settings = TARVO_Settings::sharedSettings();
    for (const char* name : kPassedSettings) setJavaProperty(name, settings.getString(name));
    // Without a folder of its own the app saves pictures where the desktop's tools put them.
    if (settings.getString("pictures_dir").empty()) setJavaProperty("pictures_dir", eng::UserFolders::pictures());
    return registerUtilActivityNatives();
}

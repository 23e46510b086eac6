/*
 * Finds a Java VM library at run time with dlopen and keeps its two entry points for the rest of
 * the process. load first takes a library already in the process, then tries each path from
 * candidates in order until one opens and has both symbols. The result sits in one shared record
 * behind a mutex, and the two getters read it, so load has to succeed before either returns a
 * usable pointer.
 */
#include "engine/platform/JavaRuntime.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLibraryInHome = "lib/server/libjvm.so";

// Filled as a whole by take; a non-null library marks the load as done.
struct Loaded {
    void* library = nullptr;
    JavaRuntime::CreateJavaVm create = nullptr;
    JavaRuntime::GetCreatedJavaVms created = nullptr;
};

std::mutex sMutex;
Loaded sLoaded;

// The Java home of a `java` program: /usr/lib/jvm/X/bin/java -> /usr/lib/jvm/X.
std::string homeOfJavaProgram(const std::string& program) {
    std::error_code failed;
    // canonical follows the chain of links to the real program and fails when there is none, which
    // gives an empty home that candidates leaves out.
    fs::path resolved = fs::canonical(program, failed);
    if (failed)
        return {};
    return resolved.parent_path().parent_path().string();
}

// Stores the library only when both symbols are found, so the record never holds just one of them.
// It takes no lock itself: the caller must hold sMutex.
bool take(void* library) {
    auto create = reinterpret_cast<JavaRuntime::CreateJavaVm>(dlsym(library, "JNI_CreateJavaVM"));
    auto created = reinterpret_cast<JavaRuntime::GetCreatedJavaVms>(dlsym(library, "JNI_GetCreatedJavaVMs"));
    if (!create || !created)
        return false;
    sLoaded = {library, create, created};
    return true;
}

}  // namespace

std::vector<std::string> JavaRuntime::candidates(const char* javaHome, const std::string& rootPrefix) {
    std::vector<std::string> homes;
    // An empty JAVA_HOME counts as unset.
    if (javaHome && *javaHome)
        homes.push_back(javaHome);
    for (const char* program : {"/usr/bin/java", "/etc/alternatives/java"}) {
        std::string home = homeOfJavaProgram(rootPrefix + program);
        if (!home.empty())
            homes.push_back(home);
    }
    // Added without checking that it exists; load finds out when it tries to open the path.
    homes.push_back(rootPrefix + "/usr/lib/jvm/default-java");
    std::vector<std::string> paths;
    for (const std::string& home : homes) {
        std::string path = (fs::path(home) / kLibraryInHome).string();
        // Several homes often lead to the same Java, and a path listed twice would be tried twice
        // and repeated in load's message.
        bool known = false;
        for (const std::string& earlier : paths)
            known = known || earlier == path;
        if (!known)
            paths.push_back(path);
    }
    return paths;
}

bool JavaRuntime::load(std::string* error) {
    std::lock_guard<std::mutex> lock(sMutex);
    if (sLoaded.library)
        return true;
    // A Java program that loaded this library already has its VM in the process.
    if (void* running = dlopen("libjvm.so", RTLD_NOW | RTLD_NOLOAD); running && take(running))
        return true;
    std::string searched;
    for (const std::string& path : candidates(std::getenv("JAVA_HOME"))) {
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL); library && take(library))
            return true;
        searched += (searched.empty() ? "" : ", ") + path;
    }
    *error = "no Java runtime found, looked for " + searched +
             "; install openjdk-17-jre-headless or set JAVA_HOME to a Java 17 installation";
    return false;
}

JavaRuntime::CreateJavaVm JavaRuntime::createJavaVm() {
    std::lock_guard<std::mutex> lock(sMutex);
    return sLoaded.create;
}

JavaRuntime::GetCreatedJavaVms JavaRuntime::getCreatedJavaVms() {
    std::lock_guard<std::mutex> lock(sMutex);
    return sLoaded.created;
}

}  // namespace eng

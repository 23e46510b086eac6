#pragma once
// Readies the suite's VM and files for one test: the app's assets and settings, a fresh data folder that
// both the engine store and the desktop Java side use, and the Java side's native callbacks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/resources/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "jni/DesktopJavaSide.h"
#include "tests/harness/TestPaths.h"
#include "tests/jni/TestVm.h"

namespace jni_test {

// The data folder of the test (with a trailing slash); empty when the VM or the Java side did not start.
inline std::string startJavaSideInFreshFolder(const std::string& name) {
    if (!startTestVm()) return "";
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setSearchPaths({testing_support::sourcePath("assets")});
    const std::string folder = testing_support::scratchDir(name) + "/";
    files->setWritablePath(folder);
    files->setCachePath(folder);
    eng::KeyValueStore::setSharedFilePath(folder + "UserDefault.xml");
    // Pictures the Java side saves, or checks it could save, stay out of the user's own folders.
    setenv("PEBBLETON_PICTURES_DIR", (folder + "Pictures").c_str(), 1);
    return startDesktopJavaSide(folder) ? folder : "";
}

// The name of the running test, for its own scratch folder.
inline std::string currentTestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "_" + test->name();
}

}  // namespace jni_test

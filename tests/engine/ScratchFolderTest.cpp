// Two runs of one test binary at once must not share scratch folders.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "tests/harness/TestPaths.h"

namespace {

constexpr char kLinePrefix[] = "scratch folder: ";

// Run by the case below in a second process of this binary.
TEST(ScratchFolderTest, DISABLED_PrintsItsFolder) {
    std::printf("%s%s\n", kLinePrefix, testing_support::scratchDir("shared-name").c_str());
}

std::string folderOfAnotherRun() {
    const std::string command =
        "/proc/" + std::to_string(getpid()) +
        "/exe --gtest_also_run_disabled_tests --gtest_filter=ScratchFolderTest.DISABLED_PrintsItsFolder";
    std::unique_ptr<FILE, int (*)(FILE*)> run(popen(command.c_str(), "r"), pclose);
    char line[4096];
    while (run && std::fgets(line, sizeof line, run.get()) != nullptr) {
        const std::string text = line;
        if (text.rfind(kLinePrefix, 0) == 0)
            return text.substr(sizeof kLinePrefix - 1, text.size() - sizeof kLinePrefix);
    }
    return {};
}

TEST(ScratchFolderTest, EachRunHasItsOwn) {
    const std::string mine = testing_support::scratchDir("shared-name");
    const std::string theirs = folderOfAnotherRun();
    ASSERT_FALSE(theirs.empty());
    EXPECT_NE(mine, theirs);
}

}  // namespace

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/resources/Image.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/harness/TestPaths.h"

namespace {

using testing_support::runProgram;

std::string writeScript(const std::string& folder, const std::string& text) {
    std::string path = folder + "/script.txt";
    std::ofstream(path) << text;
    return path;
}

TEST(Program, HeadlessScreenshotsHaveTheWindowSizeOfEveryScreenShape) {
    const struct {
        int width, height;
    } shapes[] = {{1024, 768}, {1280, 800}, {1920, 1080}, {2160, 1080}};
    for (const auto& shape : shapes) {
        std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        SCOPED_TRACE(size);
        std::string folder = testing_support::scratchDir("program-shape-" + size);
        std::string script = writeScript(folder, "wait 0.5\nscreenshot frame\n");
        testing_support::ProgramResult run = runProgram({"--headless", "--size", size, "--script", script,
                                                         "--screenshot-dir", folder, "--data-dir", folder + "/data"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        eng::Image frame;
        ASSERT_TRUE(frame.initWithImageFile(folder + "/frame.png"));
        EXPECT_EQ(frame.getWidth(), shape.width);
        EXPECT_EQ(frame.getHeight(), shape.height);
    }
}

TEST(Program, RefusesWhatItCannotRun) {
    std::string folder = testing_support::scratchDir("program-refuses");
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {"unknown option", {"--frobnicate"}, "unknown option"},
        {"headless without a script", {"--headless"}, "--script"},
        {"missing script", {"--headless", "--script", folder + "/none.txt"}, "cannot read the script"},
        {"bad script line", {"--headless", "--script", writeScript(folder, "wait 1\njump\n")}, "line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ProgramResult run = runProgram(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(Program, AScreenshotThatCannotBeWrittenFailsTheRun) {
    std::string folder = testing_support::scratchDir("program-unwritable");
    std::ofstream(folder + "/blocked") << "a file where the folder should be";
    std::string script = writeScript(folder, "screenshot frame\n");
    testing_support::ProgramResult run = runProgram({"--headless", "--script", script, "--screenshot-dir",
                                                     folder + "/blocked", "--data-dir", folder + "/data"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("line 1"), std::string::npos) << run.output;
}

}  // namespace

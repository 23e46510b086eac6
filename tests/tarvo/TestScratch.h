#pragma once
// Scratch folders of the running test: parallel test processes never share one.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/TestPaths.h"

namespace testing_support {

// A fresh folder named for the running test and purpose.
inline std::string testScratchDir(const std::string& purpose) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name() + "-" + purpose;
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return scratchDir(name);
}

}  // namespace testing_support

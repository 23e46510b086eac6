#pragma once
// Where tests find the source tree and where they may write.
#include <string>

namespace testing_support {

// Absolute path of a file or folder in the source tree.
std::string sourcePath(const std::string& relative);

// A fresh, empty folder for one test to write into; removed and remade on each call. Each test process has
// its own folder of them, so two runs of one test binary at once never share one.
std::string scratchDir(const std::string& name);

}  // namespace testing_support

#pragma once
// Plays a monkey script through the real program and checks how the app came out of it.
#include <string>

#include "tests/desktop/E2eScreens.h"

namespace testing_support::soak {

struct SoakCase {
    unsigned seed;
    Shape shape;
    // The regression script's file name for this case: "seed-N-WxH.txt".
    std::string fileName() const;
};

// The case a regression script's file name stands for; false when the name is not one.
bool soakCaseFromFileName(const std::string& fileName, SoakCase& soakCase);

// Plays the script with the case's seed and shape in `folder` and adds a test failure for each fault: the
// program did not end by itself with exit code 0, a sanitizer spoke, a checkpoint is not the main menu,
// the menu tour at the end went wrong, or the settings file does not load again.
void expectSoakPasses(const std::string& scriptPath, const SoakCase& soakCase, const std::string& folder);

}  // namespace testing_support::soak

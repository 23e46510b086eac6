#pragma once
// Runs the built pebbleton program as a child process, as the end-to-end tests do.
#include <string>
#include <vector>

namespace testing_support {

struct ProgramResult {
    int exitCode = -1;  // -1 when the program could not run or was killed
    std::string output;  // standard output and standard error together
};

ProgramResult runProgram(const std::vector<std::string>& arguments);

}  // namespace testing_support

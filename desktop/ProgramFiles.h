#pragma once
// Where the program finds the files it ships with: the installed ones when it runs from an installed
// package (wherever its root is), else the ones of the build tree it was built in.
#include <string>

namespace desktop {

struct ProgramFiles {
    std::string assetsDir;
    std::string javaJar;
};

// Found from the program's own location (/proc/self/exe) once, on first use.
const ProgramFiles& programFiles();

}  // namespace desktop

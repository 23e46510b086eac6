#pragma once
// Readies the desktop's Java side once its VM runs: its data folder and settings, and its native callbacks.
#include <string>

// The Java side reads each setting as the system property "pebbleton." + name: "data_dir" (the data folder)
// and the fixed settings it needs (app name and version, package identifier, country, API level, connection
// status, store page address, opener program, picture folder). False without a VM or without the Java side.
bool startDesktopJavaSide(const std::string& dataFolder);

#pragma once
// What a run of the program left in its folders, read without changing anything there.
#include <map>
#include <string>

namespace testing_support {

struct StoredSettings {
    bool readable = false;  // a whole store document
    std::map<std::string, std::string> values;
};
// The settings store file as the program wrote it.
StoredSettings readStoredSettings(const std::string& path);

// The file's bytes; empty when it cannot be read.
std::string fileContents(const std::string& path);
// The regular files directly inside a folder, by name.
std::map<std::string, std::string> filesIn(const std::string& folder);

// The PNG signature first and the end chunk last: what a writer cut off midway lacks.
bool isWholePng(const std::string& contents);

}  // namespace testing_support

#include "engine/platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace eng {

namespace {

constexpr const char* kPicturesVariable = "XDG_PICTURES_DIR";

std::string passwdHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};
    return found->pw_dir != nullptr ? found->pw_dir : "";
}

// The value of `XDG_PICTURES_DIR="..."` in user-dirs.dirs: "$HOME/..." or an absolute path, as the file's
// format allows; empty when the file or the line is missing or holds anything else.
std::string configuredPictures(const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string folder = config != nullptr && config[0] == '/' ? config : home + "/.config";
    std::ifstream file(folder + "/user-dirs.dirs");
    const std::string prefix = std::string(kPicturesVariable) + "=\"";
    std::string value;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"')
            continue;
        // The last line that sets it wins, as when the shell reads the file.
        value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    }
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
        return home + value.substr(5);
    return !value.empty() && value[0] == '/' ? value : "";
}

}  // namespace

std::string UserFolders::home() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return home;
    return passwdHome();
}

std::string UserFolders::pictures() {
    const std::string homeFolder = home();
    if (homeFolder.empty())
        return {};
    std::string configured = configuredPictures(homeFolder);
    if (!configured.empty())
        return configured;
    const char* variable = std::getenv(kPicturesVariable);
    return variable != nullptr && variable[0] == '/' ? variable : homeFolder;
}

}  // namespace eng

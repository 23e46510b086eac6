/*
 * Checks how the home and pictures folders are found from environment variables, a user-dirs.dirs
 * file and the passwd entry. Each case in the table sets three variables, asks for both folders,
 * and has the variables restored when its guard object goes out of scope.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/UserFolders.h"
#include "tests/harness/TestPaths.h"

namespace {

// Sets the variables for one case and puts back what the process had.
class Environment {
public:
    void set(const char* name, const std::optional<std::string>& value) {
        const char* before = std::getenv(name);
        // Copied into a string at once, because the pointer from getenv may no longer be good
        // after the setenv below.
        _saved.push_back({name, before ? std::optional<std::string>(before) : std::nullopt});
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~Environment() {
        // Undone last to first: if a name was set twice, its oldest saved value is written last
        // and stands.
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

std::string passwdHome() {
    // The result points to storage the C library reuses, so it is copied into the returned string.
    return getpwuid(getuid())->pw_dir;
}

TEST(UserFolders, PicturesFollowXdgUserDirsRulesAndHomeFallsBackToThePasswdEntry) {
    const std::string home = testing_support::scratchDir("user-folders-home");
    const std::string elsewhere = testing_support::scratchDir("user-folders-config");
    std::filesystem::create_directories(home + "/.config");
    std::ofstream(home + "/.config/user-dirs.dirs")
        << "# written by "
           "xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    std::ofstream(elsewhere + "/user-dirs.dirs") << "XDG_PICTURES_DIR=\"/srv/family pictures\"\n";
    // A missing optional unsets the variable, while an empty string sets it to nothing; the last
    // two cases tell these apart for HOME.
    const struct {
        const char* name;
        std::optional<std::string> home, configHome, picturesVariable;
        std::string pictures;
    } cases[] = {
        {"the file's line under $HOME", home, std::nullopt, std::nullopt, home + "/Bilder"},
        {"the file wins over the variable", home, std::nullopt, "/tmp/variable", home + "/Bilder"},
        {"an absolute line in $XDG_CONFIG_HOME", home, elsewhere, std::nullopt, "/srv/family pictures"},
        {"no file: the variable", home, "/nonexistent", "/tmp/variable", "/tmp/variable"},
        {"no file, no variable: the home folder", home, "/nonexistent", std::nullopt, home},
        {"a relative variable is ignored", home, "/nonexistent", "Pictures", home},
        {"no HOME: the passwd home", std::nullopt, "/nonexistent", std::nullopt, passwdHome()},
        {"an empty HOME counts as none", std::string(), "/nonexistent", std::nullopt, passwdHome()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each pass, so one case's variables are put back before the next case saves
        // and sets its own.
        Environment environment;
        environment.set("HOME", c.home);
        environment.set("XDG_CONFIG_HOME", c.configHome);
        environment.set("XDG_PICTURES_DIR", c.picturesVariable);
        EXPECT_EQ(eng::UserFolders::pictures(), c.pictures);
        // A HOME that is set and not empty is expected back as it stands; otherwise the passwd
        // entry must be used.
        EXPECT_EQ(eng::UserFolders::home(), c.home && !c.home->empty() ? *c.home : passwdHome());
    }
}

}  // namespace

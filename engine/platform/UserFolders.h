#pragma once
// The user's own folders, found as the desktop's tools find them.
#include <string>

namespace eng {

class UserFolders {
public:
    // $HOME when set and not empty, else the home of the user's passwd entry; empty when neither names one.
    static std::string home();
    // The pictures folder as `xdg-user-dir PICTURES` finds it: the XDG_PICTURES_DIR line of
    // $XDG_CONFIG_HOME/user-dirs.dirs (~/.config when unset), else $XDG_PICTURES_DIR, else the home folder;
    // empty when no home is known.
    static std::string pictures();
};

}  // namespace eng

#pragma once
// The application's persistent data folder: the player file, flag files, the
// analytics queue and the player preferences live there.
//
// Default: $HOTEL_DATA_DIR when set, else $XDG_DATA_HOME/hotel, else
// ~/.local/share/hotel. Tests and tools point it elsewhere. The folder is not
// created here; writers create what they need.

#include <string>

namespace Platform {

class DataFolder {
public:
    // Without a trailing separator.
    static const std::string& Path();
    static void SetPath(std::string path);
    // Back to the default.
    static void ResetPath();
    // The folder + "/" + the relative name.
    static std::string PathOf(const std::string& relative);
};

}  // namespace Platform

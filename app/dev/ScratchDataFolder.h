#pragma once
// A new player's data folder for a developer run: a folder of its own under the
// system's temporary folder, the data folder while it lives, removed with everything
// in it when it goes (an error on the way out included).

#include <filesystem>
#include <string>

namespace Dev {

class ScratchDataFolder {
public:
    enum class Place { temporary, memory };

    // Named "hotel-NAME-RANDOM"; made on the first Use. In memory: under /dev/shm when
    // the system has it (the game's saves sync their files, which a disk makes slow),
    // else the temporary folder.
    explicit ScratchDataFolder(const std::string& name, Place place = Place::temporary);
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    // Makes the folder (or the sub folder under it) and makes it the data folder.
    void Use(const std::string& sub = {});

private:
    std::filesystem::path root;
};

}  // namespace Dev

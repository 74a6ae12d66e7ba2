#pragma once
// What a level reads before its first frame, so that no frame of the running level
// waits on a file: the templates it makes copies of (every guest look its skin
// provider can hand out, the hotel's side guests and cars, the in-scene pieces, the
// heroes' shades) with every file their components name, and the sounds, prepared by
// the output. Parsed files are kept for the process, so a second level reads nothing.
//
// While a LevelAssetWatch lives (the running level holds one), a file read inside a
// frame is logged as a warning naming it: "a frame of the running level read \"PATH\"".

#include <string>
#include <vector>

#include "level/runtime/guests/GuestSkinProvider.h"

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace Model::Game {

class Game;

class LevelAssets {
public:
    // Fails with the error of the first file that cannot be read. Reads nothing while
    // reading ahead is off.
    static void Preload(const Game& game);
    // On by default. A headless tool that times whole plays, not frames, turns it off:
    // each file is then read when first used, and the files no level uses never are.
    static void SetReadAhead(bool on);
    // The templates the level can make copies of.
    static std::vector<std::string> Templates(const Game& game);
    // Those of a level of `hotel` whose guests take their looks from `looks`.
    static std::vector<std::string> Templates(const Guest::GuestPrefsByFeature& looks,
                                              const World::Hotel::Hotels::HotelObj* hotel);
    // Queues the templates of the hotel's next level (its guests with every look) to be
    // read a little each frame, their pages decoded aside (Platform::TemplateReadAhead),
    // while the hotel view stands: the level's start then reads and decodes nothing. A
    // Preload reads what is still queued at once. Nothing while reading ahead is off.
    static void ReadAhead(const World::Hotel::Hotels::HotelObj& hotel);
};

class LevelAssetWatch {
public:
    LevelAssetWatch();
    ~LevelAssetWatch();
    LevelAssetWatch(const LevelAssetWatch&) = delete;
    LevelAssetWatch& operator=(const LevelAssetWatch&) = delete;
};

}  // namespace Model::Game

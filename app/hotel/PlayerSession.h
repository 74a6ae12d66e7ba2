#pragma once
// The player of this run: read from the player file (a new player when there is
// none), with the application record and the command module that changes and saves
// it. The levels played in the window go through it.

#include <cstdint>
#include <memory>
#include <string>

#include "common/App.h"

namespace HotelApp {

class PlayerSession {
public:
    // Reads the player file of the data folder; a file that cannot be read is kept
    // aside as "NAME.unreadable" (never overwritten) and a new player starts.
    PlayerSession();
    // Over the application the start-up loaded (its player stored, its first hotel set
    // up); the achievements catch up with every hotel set up from then on.
    explicit PlayerSession(std::shared_ptr<Core::App> loaded);
    ~PlayerSession();
    PlayerSession(const PlayerSession&) = delete;
    PlayerSession& operator=(const PlayerSession&) = delete;

    Core::App& app() { return *app_; }
    Model::Players::Player& player();
    int32_t currentHotelId();
    // The level the player stands before in the current hotel.
    int32_t currentLevel();
    // Moves the player to the hotel (it must be open to them); false when it is not.
    bool EnterHotel(int32_t hotelId);
    // After the hotel's scene is set up: the achievements catch up with its upgrades.
    void HotelReady();
    // What happened on start ("new player", "player file read", ...).
    const std::string& startNote() const { return startNote_; }

private:
    // The achievements' counting and the live events, started once the player is there.
    void StartModules();

    std::shared_ptr<Core::App> app_;
    std::string startNote_;
};

}  // namespace HotelApp

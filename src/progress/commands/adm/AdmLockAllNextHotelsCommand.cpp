/*
 * Lowers the chosen hotel's level where needed, then deletes the hotels after it.
 */
#include "progress/commands/adm/AdmLockAllNextHotelsCommand.h"

#include <algorithm>

#include "common/App.h"
#include "data/player/Player.h"

namespace Core::Commands::Adm {

void AdmLockAllNextHotelsCommand::Execute(Core::App& app) {
    auto& hotels = app.player()->progress.hotels;
    auto& hotel = hotels.Get(hotelId);
    // The last hotel opens none (0): its level stays.
    if (hotel.levelForNextHotel > 0) {
        // Only ever lowers the level. With the next hotel opening at 30, level 45 becomes 30 while
        // level 12 stays 12; the chapter level follows in both cases.
        const int32_t level = std::min(hotel.level, hotel.levelForNextHotel);
        hotel.level = level;
        hotel.chapterLevel = level;
    }
    hotels.AdmDeleteAllNextHotels(hotelId);
}

}  // namespace Core::Commands::Adm

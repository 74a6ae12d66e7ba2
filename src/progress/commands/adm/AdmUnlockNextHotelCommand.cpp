#include "progress/commands/adm/AdmUnlockNextHotelCommand.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "data/tables/Hotels.h"

namespace Core::Commands::Adm {

AdmUnlockNextHotelCommand::AdmUnlockNextHotelCommand(Core::App& app)
    : hotelId(app.player()->progress.hotels.maxHotelId + 1) {}

void AdmUnlockNextHotelCommand::Execute(Core::App& app) {
    // Past the last hotel of the table there is nothing to open.
    if (hotelId > Model::GameData::Hotels::maxHotelId()) return;
    app.player()->progress.hotels.CreateNewHotelIfNotExist(hotelId);
}

}  // namespace Core::Commands::Adm

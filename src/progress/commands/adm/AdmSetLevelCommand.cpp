/*
 * Writes the same number to the hotel's level and chapter level, so the two agree afterwards.
 */
#include "progress/commands/adm/AdmSetLevelCommand.h"

#include "common/App.h"
#include "data/player/Player.h"

namespace Core::Commands::Adm {

void AdmSetLevelCommand::Execute(Core::App& app) {
    auto& hotel = app.player()->progress.hotels.Get(hotelId);
    hotel.level = level;
    hotel.chapterLevel = level;
}

}  // namespace Core::Commands::Adm

#pragma once
// Where the shortcuts learn whether the player holds the golden ticket: the
// running season pass's state, read at each call.

#include "progress/shortcuts/PlayerShortcuts.h"

namespace Core::AppModule {

// False while no season pass runs or the application record is not there.
PlayerShortcuts::GoldenTicketSource RunningSeasonPassTicket(std::shared_ptr<AppLifetime::AppProxy> appProxy);

}  // namespace Core::AppModule

#pragma once
// What the marathon controller asks of the game: its commands, the game server's
// sync and check, the marathon group calls over the sync's session, the hotel the
// player is in and the developer's rights.

#include <memory>

#include "events/marathon/MarathonCtlImpl.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::Routines {

Happenings::Marathon::MarathonGame MakeGameMarathonParts(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy);

}  // namespace Core::AppModule::Routines

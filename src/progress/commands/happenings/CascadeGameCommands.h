#pragma once
// The cascade controller's commands and clicks as the game runs them: each change
// of the player's cascade is its command through the command module.

#include <memory>

#include "events/cascade/CascadeGame.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::Commands::Happenings {

// The lesson question stays unset: the caller knows the tutorial.
Core::AppModule::Happenings::Cascade::CascadeGame MakeCascadeGame(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy);

}  // namespace Core::Commands::Happenings

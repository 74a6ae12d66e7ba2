#pragma once
// Whether a purchase kept in the delayed list may still be credited. One whose
// product is gone from the catalogue, or is of no kind the game credits, never
// will be. A golden ticket or a gold kitty's purchase waits for its live event,
// and is given up only when all of these hold: the live-event definitions of this
// run are known, it has waited `giveUpAfterDays`, and no definition that could
// credit it runs for the player or may still start for him within that many days.
// One kept without its date waits for its event however long it takes.

#include <cstdint>

#include "common/InAppProductsDto.h"

namespace Core {
class App;
}

namespace Core::AppModule::Purchasing {

inline constexpr int64_t giveUpAfterDays = 14;

// Now is Unix seconds of the server clock.
bool CanEverBeCredited(Core::App& app, const Model::Players::InAppDelayedDto& delayed, int64_t now);

}  // namespace Core::AppModule::Purchasing

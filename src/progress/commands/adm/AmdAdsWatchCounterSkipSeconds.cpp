/*
 * Hands the seconds to the counter it was built with, never touching the app.
 */
#include "progress/commands/adm/AmdAdsWatchCounterSkipSeconds.h"

#include "data/player/bonuses/AdsWatchCounter.h"

namespace Core::Commands::Adm {

void AmdAdsWatchCounterSkipSeconds::Execute(Core::App&) { counter.SkipSecondsLeftToNextRefill(seconds); }

}  // namespace Core::Commands::Adm

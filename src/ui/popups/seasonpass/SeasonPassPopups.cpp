/*
 * Passes one component registry through the season pass's notices, icons and screens in turn, so
 * that a single call makes them all known to the templates.
 */
#include "ui/popups/seasonpass/SeasonPassPopups.h"

#include "ui/popups/seasonpass/notices/SeasonPassNotices.h"
#include "ui/popups/seasonpass/screen/SeasonPassScreens.h"

namespace View::Popups {

void RegisterSeasonPassPopups(Platform::ComponentRegistry& registry) {
    Core::AppModule::Happenings::SeasonPass::View::RegisterSeasonPassNotices(registry);
    Core::AppModule::Happenings::SeasonPass::View::RegisterSeasonPassIcons(registry);
    SeasonPass::RegisterSeasonPassScreens(registry);
}

}  // namespace View::Popups

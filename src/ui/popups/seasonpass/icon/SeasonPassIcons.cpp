/*
 * Adds the two icon buttons' component types to the given registry; the function is declared
 * beside RegisterSeasonPassNotices, in that one's header.
 */
#include "ui/popups/seasonpass/icon/ScreenBtn.h"
#include "ui/popups/seasonpass/icon/SeasonPassIconBtn.h"
#include "ui/popups/seasonpass/notices/SeasonPassNotices.h"

namespace Core::AppModule::Happenings::SeasonPass::View {

void RegisterSeasonPassIcons(Platform::ComponentRegistry& registry) {
    ScreenBtn::Register(registry);
    SeasonPassIconBtn::Register(registry);
}

}  // namespace Core::AppModule::Happenings::SeasonPass::View

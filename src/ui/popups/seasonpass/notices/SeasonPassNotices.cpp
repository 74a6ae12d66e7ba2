/*
 * Registers the notice screens, the sale tag and the bank slot in one call. The fade screen goes
 * in ahead of the three kinds that name it as their base.
 */
#include "ui/popups/seasonpass/notices/SeasonPassNotices.h"

#include "ui/popups/seasonpass/notices/SeasonPassNoticeScreens.h"
#include "ui/popups/seasonpass/notices/TagSaleTimer.h"

namespace Core::AppModule::Happenings::SeasonPass::View {

void RegisterSeasonPassNotices(Platform::ComponentRegistry& registry) {
    SeasonPassFadeScreen::Register(registry);
    SeasonPassStartScreen::Register(registry);
    SeasonPassOverScreen::Register(registry);
    SeasonPassInfoTokenScreen::Register(registry);
    SeasonPassTutorialScreen::Register(registry);
    TagSaleTimer::Register(registry);
    SeasonPassBankSlot::Register(registry);
}

}  // namespace Core::AppModule::Happenings::SeasonPass::View

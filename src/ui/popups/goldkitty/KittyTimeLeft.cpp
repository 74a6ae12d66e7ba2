/*
 * Derives the countdown from server time and the finish time that the kitty's meta gives for its
 * moment of activation.
 */
#include "ui/popups/goldkitty/KittyTimeLeft.h"

#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/goldkitty/GoldKittyCtl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/texts/TimeFormatUtils.h"

namespace View::Popups::GoldKitty {

std::string KittyTimeLeft(const Core::AppModule::Happenings::GoldKitty::GoldKittyCtl& ctl) {
    const auto& running = ctl.ah();
    // Both meta and state are needed below, so either one missing counts as no kitty.
    if (!running || !running->meta || !running->state) return {};
    const Core::Utils::DateTimeOffset end = running->meta->GetDisplayFinishTime(running->state->activated);
    // The callback supplies the text for a passed finish time.
    return Core::Utils::TimeFormatUtils::GetTimerTextShort(Core::Utils::ServerTime::GetUtcNow(), end,
                                                           [] { return std::string(); });
}

}  // namespace View::Popups::GoldKitty

/*
 * Turns the running marathon's finish into countdown text, measured against server time and not
 * the device clock.
 */
#include "ui/popups/marathon/MarathonTimeLeft.h"

#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/marathon/MarathonCtl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/texts/TimeFormatUtils.h"

namespace View::Popups::Marathon {

std::string MarathonTimeLeft(const Core::AppModule::Happenings::Marathon::MarathonCtl& ctl) {
    const auto& running = ctl.ah();
    if (!running || !running->meta || !running->state) return {};
    // The finish is worked out from the stored activation time, so the state is needed as well as
    // the meta.
    const Core::Utils::DateTimeOffset end = running->meta->GetDisplayFinishTime(running->state->activated);
    const auto now = Core::Utils::ServerTime::GetUtcNow();
    // An end equal to now already counts as passed.
    if (now.unixMillis >= end.unixMillis) return {};
    return Core::Utils::TimeFormatUtils::GetTimerTextShort(now, end, [] { return std::string(); });
}

}  // namespace View::Popups::Marathon

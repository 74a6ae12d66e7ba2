/*
 * Reads the end date from the running event's meta and turns it into an is-over test and a
 * countdown text, both measured on server time. The null checks on the event and its meta sit in
 * CascadeEndDate alone.
 */
#include "ui/popups/cascade/CascadeEventEnd.h"

#include "data/player/happenings/HappeningMeta.h"
#include "events/cascade/CascadeCtl.h"
#include "foundation/texts/TimeFormatUtils.h"

namespace View::Popups::Cascade {

std::optional<Core::Utils::DateTimeOffset> CascadeEndDate(const Core::AppModule::Happenings::Cascade::CascadeCtl& ctl) {
    const auto& running = ctl.ah();
    if (!running || !running->meta) return std::nullopt;
    return running->meta->end;
}

bool IsCascadeOver(const Core::AppModule::Happenings::Cascade::CascadeCtl& ctl) {
    const auto end = CascadeEndDate(ctl);
    // The missing date is tested first, so end is dereferenced just when it is set.
    return !end || end->unixMillis <= Core::Utils::ServerTime::GetTimeUnixMillis();
}

std::string CascadeTimeLeft(const Core::AppModule::Happenings::Cascade::CascadeCtl& ctl) {
    const auto end = CascadeEndDate(ctl);
    if (!end) return {};
    return Core::Utils::TimeFormatUtils::GetTimerTextShort(Core::Utils::ServerTime::GetUtcNow(), *end,
                                                           [] { return std::string(); });
}

}  // namespace View::Popups::Cascade

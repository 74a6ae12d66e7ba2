/*
 * Turns the season's time windows into countdown texts. CountdownText formats an end and a now
 * given by the caller, SeasonCountdownText finds both itself from the controller and the server
 * clock, and OfferEndMillis only works out when the offer ends.
 */
#include "ui/popups/seasonpass/offers/OfferCountdown.h"

#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/texts/TimeFormatUtils.h"

namespace View::Popups::SeasonPass {

std::string CountdownText(int64_t endMillis, int64_t nowMillis) {
    return Core::Utils::TimeFormatUtils::GetTimerTextShort(Core::Utils::DateTimeOffset{nowMillis},
                                                           Core::Utils::DateTimeOffset{endMillis},
                                                           [] { return std::string(); });
}

std::optional<int64_t> OfferEndMillis(const Model::Happenings::HappeningMeta* meta) {
    if (!meta || !meta->seasonPass || !meta->seasonPass->promo) return std::nullopt;
    const auto& promo = *meta->seasonPass->promo;
    // The sum is widened to 64 bits before the multiplication, since 32 bits would overflow from
    // about 25 days on. A delay of 1,440 and a duration of 2,880 minutes give 4,320 * 60,000 =
    // 259,200,000 ms after the start.
    return meta->start.unixMillis + (static_cast<int64_t>(promo.delayMinutes) + promo.durationMinutes) * 60'000;
}

std::string SeasonCountdownText(const Core::AppModule::Happenings::SeasonPass::SeasonPassCtl& ctl) {
    const auto& ah = ctl.ah();
    if (!ah || !ah->meta || !ah->state) return {};
    // The shown finish depends on the state's activated value, hence the check of both meta and
    // state above.
    return CountdownText(ah->meta->GetDisplayFinishTime(ah->state->activated).unixMillis,
                         Core::Utils::ServerTime::GetTimeUnixMillis());
}

}  // namespace View::Popups::SeasonPass

#include "ui/popups/seasonpass/offers/OfferCountdown.h"

#include <chrono>

#include "data/player/happenings/HappeningMeta.h"
#include "foundation/texts/TimeFormatUtils.h"

namespace View::Popups::SeasonPass {

std::string CountdownText(int64_t endMillis, int64_t nowMillis) {
    if (endMillis <= nowMillis) return {};
    return Core::Utils::TimeFormatUtils::GetTimerTextShort(std::chrono::milliseconds(endMillis - nowMillis));
}

std::optional<int64_t> OfferEndMillis(const Model::Happenings::HappeningMeta* meta) {
    if (!meta || !meta->seasonPass || !meta->seasonPass->promo) return std::nullopt;
    const auto& promo = *meta->seasonPass->promo;
    return meta->start.unixMillis + (static_cast<int64_t>(promo.delayMinutes) + promo.durationMinutes) * 60'000;
}

}  // namespace View::Popups::SeasonPass

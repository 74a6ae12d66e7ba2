#pragma once
// The countdowns of the season's time windows: the short countdown to the window's end
// (the days left, rounded up, from a day on; else "05:04:03" or "04:03"), empty once it
// has passed. The discount and the double
// win run for two days from their start; the offer from the pass's start plus the
// promo's delay and duration; the season itself to its shown finish.

#include <cstdint>
#include <optional>
#include <string>

namespace Model::Happenings {
class HappeningMeta;
}
namespace Core::AppModule::Happenings::SeasonPass {
class SeasonPassCtl;
}

namespace View::Popups::SeasonPass {

inline constexpr int64_t windowMillis = 2LL * 24 * 3600 * 1000;

// Both in Unix milliseconds.
std::string CountdownText(int64_t endMillis, int64_t nowMillis);
// None without a pass, a season-pass section or a promo.
std::optional<int64_t> OfferEndMillis(const Model::Happenings::HappeningMeta* meta);
// The running season's time left, as its icon and its start screen show it; empty
// without a running season.
std::string SeasonCountdownText(const Core::AppModule::Happenings::SeasonPass::SeasonPassCtl& ctl);

}  // namespace View::Popups::SeasonPass

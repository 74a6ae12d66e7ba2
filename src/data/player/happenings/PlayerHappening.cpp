/*
 * Converts a player's event record to and from its stored form and decides when the event's popup
 * may appear. The popup time is kept in Unix seconds; the daily check compares it as a UTC date,
 * while the once-only check asks just whether it exists. Whether the event is over is left to the
 * definition's IsFinished, which receives this record.
 */
#include "data/player/happenings/PlayerHappening.h"

#include "data/player/StoredJson.h"
#include "data/player/happenings/HappeningMeta.h"
#include "foundation/core/CommonUtils.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(HappeningDto, id, activated, lastPopupShownDate, lastPopupState, forcePassed, finished,
                         seasonPass, cascade)
HOTEL_STORED_JSON_RECORD(HappeningsDto, happenings)

}  // namespace Model::Players

namespace Model::Players::SubStates {
namespace {

// Rounds down to the UTC day: 86399 gives 1970-01-01 and 86400 gives 1970-01-02.
std::chrono::year_month_day UtcDate(int64_t unixSeconds) {
    return std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(unixSeconds))));
}

}  // namespace

PlayerHappening::PlayerHappening(const HappeningDto& dto)
    : id(dto.id),
      activated{dto.activated, 0},
      lastPopupShownDate(dto.lastPopupShownDate),
      lastPopupState(dto.lastPopupState),
      forcePassed(dto.forcePassed.value_or(false)),
      finished(dto.finished.value_or(false)),
      seasonPass(dto.seasonPass),
      cascade(dto.cascade) {}

std::optional<std::chrono::year_month_day> PlayerHappening::GetLastPopupShownDate() const {
    if (!lastPopupShownDate) return std::nullopt;
    return UtcDate(*lastPopupShownDate);
}

void PlayerHappening::SetLastPopupShownDate(std::optional<Core::Utils::DateTimeOffset> value) {
    if (!value) {
        lastPopupShownDate.reset();
        return;
    }
    // Milliseconds are dropped by rounding down, so 1999 ms is stored as 1.
    lastPopupShownDate = std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(value->unixMillis)).count();
}

// Compares dates, not elapsed time: a popup shown at 23:59 UTC may appear again two minutes later.
bool PlayerHappening::IsHappeningPopupCanBeShownDaily(int64_t now) const {
    const auto shown = GetLastPopupShownDate();
    return !shown || *shown != UtcDate(now);
}

bool PlayerHappening::IsHappeningPopupCanBeShownDailyAndNotFinished(const Model::Happenings::HappeningMeta& meta,
                                                                    int64_t now) const {
    return !meta.IsFinished(*this, now) && IsHappeningPopupCanBeShownDaily(now);
}

bool PlayerHappening::IsHappeningPopupCanBeShownOnceAndNotFinished(const Model::Happenings::HappeningMeta& meta,
                                                                   int64_t now) const {
    // Any stored date blocks the popup, however old, until the field is reset.
    return !meta.IsFinished(*this, now) && !lastPopupShownDate;
}

HappeningDto PlayerHappening::ToDto() const {
    using Core::Utils::CommonUtils;
    // The values follow the member order of HappeningDto, so a new field must go in at the same
    // position. Passing false lets an empty season pass be left out.
    return HappeningDto{id,
                        activated.unixMillis,
                        lastPopupShownDate,
                        lastPopupState,
                        CommonUtils::TrueOrNull(forcePassed),
                        CommonUtils::TrueOrNull(finished),
                        seasonPass.ToDto(false),
                        cascade.ToDto()};
}

}  // namespace Model::Players::SubStates

/*
 * Turns a refill end time, a number of extra lives and the end of an unlimited grant into a count
 * of lives, and saves them as an optional record. Nothing ticks: a missing life is worth
 * lifeSeconds of distance between now and the refill end, so losing a life moves that end later
 * and gaining one moves it earlier. Extra lives and an unlimited grant override this calculation
 * while they last. RemoveOneLife and AddLives publish the change after the numbers are updated.
 */
#include "data/player/lives/PlayerLives.h"

#include <algorithm>
#include <limits>

#include "common/Constants.h"
#include "data/player/StoredJson.h"
#include "foundation/core/CommonUtils.h"
#include "foundation/core/log/Requirements.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/GameEvents.h"
#include "platform/Log.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(LivesDto, livesRefillTimeEnd, extraLives, unlimitedLivesTimeEnd)

}  // namespace Model::Players

namespace Model::Players::SubStates {
namespace {

constexpr int64_t lifeSeconds = Core::Constants::secondsForRefillOneLife;

void PublishLivesChanged(int32_t delta) {
    using Model::GameEvents::Events::LivesCountChangedEvent;
    Model::GameEvents::GameEvents<LivesCountChangedEvent>::Fire(LivesCountChangedEvent(delta));
}

}  // namespace

PlayerLives::PlayerLives(const std::optional<LivesDto>& dto) {
    if (!dto) return;
    livesRefillTimeEnd = dto->livesRefillTimeEnd.value_or(0);
    extraLives = dto->extraLives.value_or(0);
    unlimitedLivesTimeEnd = dto->unlimitedLivesTimeEnd.value_or(0);
}

int32_t PlayerLives::MaxLives(bool hasGoldenTicket) {
    return hasGoldenTicket ? Core::Constants::maxLivesWithGoldenTicket : Core::Constants::maxLives;
}

std::optional<LivesDto> PlayerLives::ToDto() const {
    if (IsEmpty()) return std::nullopt;
    using Core::Utils::CommonUtils;
    return LivesDto{CommonUtils::LongOrNull(livesRefillTimeEnd), CommonUtils::IntOrNull(extraLives),
                    CommonUtils::LongOrNull(unlimitedLivesTimeEnd)};
}

int32_t PlayerLives::TimeContext::GetCurrentLives() const {
    if (IsUnlimitedLives()) return std::numeric_limits<int32_t>::max();
    if (lives.extraLives >= 1) return maxLives + lives.extraLives;
    const int64_t missingFor = lives.livesRefillTimeEnd - nowSeconds;
    if (missingFor <= 0) return maxLives;
    // Rounded up, because a life partly regained is still missing: with 1 second to go one life is
    // missing, with lifeSeconds + 1 two are, so a maximum of 5 gives 4 and 3.
    const int64_t missing = (missingFor + lifeSeconds - 1) / lifeSeconds;
    // A refill end set under a maximum of 8 can lie further off than 5 lives' worth; the result
    // then stays at 0.
    return static_cast<int32_t>(std::max<int64_t>(0, maxLives - missing));
}

std::optional<int64_t> PlayerLives::TimeContext::GetSecondsLeftToNextLife() const {
    if (GetCurrentLives() >= maxLives) return std::nullopt;
    return (lives.livesRefillTimeEnd - nowSeconds) % lifeSeconds;
}

std::optional<Core::Utils::DateTimeOffset> PlayerLives::TimeContext::GetRegenDataTimeOffset() const {
    if (GetCurrentLives() >= maxLives) return std::nullopt;
    return Core::Utils::DateTimeOffset{lives.livesRefillTimeEnd * 1000, 0};
}

int64_t PlayerLives::TimeContext::GetSecondsOfRemainUnlimited() const {
    if (!IsUnlimitedLives()) {
        ::Platform::LogWrite(::Platform::LogLevel::error, "", "Invalid state for Lives:GetSecondsOfRemainUnlimited");
        return -1;
    }
    return lives.unlimitedLivesTimeEnd - nowSeconds;
}

void PlayerLives::TimeContext::RemoveOneLife() {
    if (IsUnlimitedLives()) return;
    Core::Utils::Requirements::TrueOrFail(GetCurrentLives() > 0, "Cannot remove life when player has zero lives");
    if (lives.extraLives >= 1) {
        --lives.extraLives;
    } else if (lives.livesRefillTimeEnd < nowSeconds) {
        // An end in the past is not extended, or the lost life could count as regained at once;
        // the wait starts from now.
        lives.livesRefillTimeEnd = nowSeconds + lifeSeconds;
    } else {
        lives.livesRefillTimeEnd += lifeSeconds;
    }
    MaybeCleanUnlimitedLivesTimeEnd();
    PublishLivesChanged(-1);
}

void PlayerLives::TimeContext::AddLives(int32_t count, bool capToMax) {
    if (IsUnlimitedLives()) return;
    // The max discards time already past, so an end long ago does not turn into extra lives.
    lives.livesRefillTimeEnd = std::max(lives.livesRefillTimeEnd, nowSeconds) - int64_t{count} * lifeSeconds;
    if (lives.livesRefillTimeEnd < nowSeconds) {
        const int64_t over = nowSeconds - lives.livesRefillTimeEnd;
        lives.livesRefillTimeEnd = nowSeconds;
        // Only whole lives carry over: with half a life's time missing, adding 2 overshoots by one
        // and a half, which gives 1 extra life.
        if (!capToMax) lives.extraLives += static_cast<int32_t>(over / lifeSeconds);
    }
    // Keeps at most maxLives missing, which matters for a negative count or an end left from a
    // higher maximum.
    lives.livesRefillTimeEnd = std::min(lives.livesRefillTimeEnd, nowSeconds + int64_t{maxLives} * lifeSeconds);
    MaybeCleanUnlimitedLivesTimeEnd();
    PublishLivesChanged(count);
}

void PlayerLives::TimeContext::AddUnlimitedLives(int64_t durationSeconds) {
    const int64_t base = lives.unlimitedLivesTimeEnd > nowSeconds ? lives.unlimitedLivesTimeEnd
                                                                  : Core::Utils::ServerTime::GetTimeUnixSeconds();
    lives.unlimitedLivesTimeEnd = base + durationSeconds;
}

bool PlayerLives::TimeContext::SkipSecondsLeftToNextLife(int64_t seconds) {
    if (GetCurrentLives() >= maxLives) return false;
    lives.livesRefillTimeEnd -= seconds;
    return true;
}

void PlayerLives::TimeContext::SetTimeToRefill(int64_t seconds) {
    if (const auto left = GetSecondsLeftToNextLife()) {
        // Shifts the whole refill, so the later lives move along with the next one: with 100
        // seconds left and 40 wanted, the end comes 60 seconds earlier.
        lives.livesRefillTimeEnd += seconds - *left;
    } else {
        lives.livesRefillTimeEnd = nowSeconds + seconds;
    }
}

void PlayerLives::TimeContext::MaybeCleanUnlimitedLivesTimeEnd() {
    // Back to 0, so that IsEmpty and ToDto treat an ended grant as none.
    if (lives.unlimitedLivesTimeEnd != 0 && nowSeconds >= lives.unlimitedLivesTimeEnd) lives.unlimitedLivesTimeEnd = 0;
}

}  // namespace Model::Players::SubStates

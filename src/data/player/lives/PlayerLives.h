#pragma once
// The player's lives as three numbers; how many lives there are is computed from
// them and the current time, through a short-lived TimeContext.

#include <chrono>
#include <cstdint>
#include <optional>

#include "data/player/lives/LivesDto.h"
#include "foundation/core/ServerTime.h"

namespace Model::Players::SubStates {

class PlayerLives {
public:
    int64_t livesRefillTimeEnd = 0;     // Unix s; at or before now no life is missing
    int32_t extraLives = 0;             // while above 0 no life is missing
    int64_t unlimitedLivesTimeEnd = 0;  // Unix s; 0 when there is no grant

    // The lives with a maximum and a time; made per use, never kept across a
    // change of the golden ticket.
    class TimeContext {
    public:
        TimeContext(PlayerLives& lives, int32_t maxLives, int64_t nowSeconds)
            : lives(lives), maxLives(maxLives), nowSeconds(nowSeconds) {}

        PlayerLives& lives;
        const int32_t maxLives;
        const int64_t nowSeconds;

        bool IsUnlimitedLives() const { return nowSeconds < lives.unlimitedLivesTimeEnd; }
        // 2147483647 while unlimited.
        int32_t GetCurrentLives() const;
        bool IsZeroLives() const { return GetCurrentLives() < 1; }
        bool IsMaxLivesOrUnlimited() const { return GetCurrentLives() >= maxLives; }
        // None while no life is missing.
        std::optional<int64_t> GetSecondsLeftToNextLife() const;
        // The moment all lives are back; none while no life is missing.
        std::optional<Core::Utils::DateTimeOffset> GetRegenDataTimeOffset() const;
        // Negative when nothing is missing.
        int64_t GetSecondsToRefillAllLives() const { return lives.livesRefillTimeEnd - nowSeconds; }
        // -1, with an error line, outside unlimited time.
        int64_t GetSecondsOfRemainUnlimited() const;

        // Uses an extra life first; nothing while unlimited. Fails with "Cannot
        // remove life when player has zero lives".
        void RemoveOneLife();
        // Lives beyond the maximum become extra lives unless capToMax; nothing
        // while unlimited.
        void AddLives(int32_t count, bool capToMax);
        // Adds to a running grant, else starts one at the server's current time.
        void AddUnlimitedLives(int64_t durationSeconds);
        // Brings the next life closer; false when no life is missing.
        bool SkipSecondsLeftToNextLife(int64_t seconds);
        // The next life comes in that many seconds.
        void SetTimeToRefill(int64_t seconds);
        void SetMaxLives() { lives.livesRefillTimeEnd = 0; }
        void ClearUnlimitedLives() { lives.unlimitedLivesTimeEnd = 0; }
        void MaybeCleanUnlimitedLivesTimeEnd();
    };

    PlayerLives() = default;
    explicit PlayerLives(const std::optional<LivesDto>& dto);

    // 8 while the player holds the golden ticket, else 5.
    static int32_t MaxLives(bool hasGoldenTicket);

    TimeContext Context(bool hasGoldenTicket, int64_t nowSeconds) {
        return TimeContext(*this, MaxLives(hasGoldenTicket), nowSeconds);
    }
    TimeContext Context(bool hasGoldenTicket, std::chrono::sys_seconds now) {
        return Context(hasGoldenTicket, now.time_since_epoch().count());
    }
    // At the server-corrected current time.
    TimeContext ContextNow(bool hasGoldenTicket) {
        return Context(hasGoldenTicket, Core::Utils::ServerTime::GetTimeUnixSeconds());
    }

    bool IsEmpty() const { return livesRefillTimeEnd == 0 && extraLives == 0 && unlimitedLivesTimeEnd == 0; }
    // None when empty.
    std::optional<LivesDto> ToDto() const;
};

}  // namespace Model::Players::SubStates

#pragma once
// The player's season-pass progress in one live event and its rules: token
// income, levels, the rewards taken, the golden ticket, and when each of the
// season's windows (start screens, discount, double win, offer) may open.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/player/happenings/PlayerHappeningSeasonPassStateDto.h"
#include "foundation/core/ServerTime.h"

namespace Core {
class App;
}
namespace Model::Happenings {
class HappeningMeta;
struct ActiveHappening;
}  // namespace Model::Happenings
namespace Model::Players {
class Player;
}

namespace Model::Players::SubStates {

// Which of the two season screens: the start of the season, or its end coming.
enum class StartScreenType : int32_t { start = 0, over = 1 };

class PlayerHappeningSeasonPassState {
public:
    using TokensRewardRule = std::function<void(Core::App& app, const Model::Happenings::HappeningMeta& meta,
                                                PlayerHappeningSeasonPassState& state, int32_t count)>;

    // None gives the empty state.
    explicit PlayerHappeningSeasonPassState(const std::optional<PlayerHappeningSeasonPassStateDto>& dto = std::nullopt)
        : values(dto.value_or(PlayerHappeningSeasonPassStateDto{})) {}

    // The stored members.
    PlayerHappeningSeasonPassStateDto values;

    bool IsEmpty() const { return values.IsEmpty(); }
    // None when empty, unless forceObj. Zero counts, empty level lists and false
    // flags are left out.
    std::optional<PlayerHappeningSeasonPassStateDto> ToDto(bool forceObj) const;

    int32_t tokens() const { return values.tokens.value_or(0); }
    int32_t level() const { return values.level.value_or(0); }

    // Tokens of a reward of season-pass tokens: no double win applies.
    void ApplyTokensReward(Core::App& app, const Model::Happenings::HappeningMeta& meta, int32_t count);
    // A replacement of the reward income, for tests of its callers.
    static inline TokensRewardRule tokensRewardRule;

    // The tokens of a level win: the definition's entry for the attempt (counted
    // from 1; the last entry for later attempts), doubled in a double-win period.
    using LevelWinTokensRule =
        std::function<void(Core::App& app, const Model::Happenings::HappeningMeta& meta,
                           PlayerHappeningSeasonPassState& state, bool isHardLevel, int32_t attemptNum)>;
    void ApplyTokensReward(Core::App& app, const Model::Happenings::HappeningMeta& meta, bool isHardLevel,
                           int32_t attemptNum);
    static inline LevelWinTokensRule levelWinTokensRule;
    // The tokens a win gives at the attempt, before a double win.
    static int32_t TokensOfWin(const std::vector<int32_t>& perAttempt, int32_t attemptNum);

    // Passes every level the tokens fill.
    void TryLevelUp(Core::App& app, const Model::Happenings::HappeningMeta& meta);
    // One level up: the rest of the tokens carries over when saveTokens; at the
    // last level it fills the golden safe. (The commands that change tokens or
    // levels report the token counters to analytics afterwards.)
    void LevelUp(Core::App& app, const Model::Happenings::HappeningMeta& meta, bool saveTokens);
    bool IsMaxLevelReached(const Model::Happenings::HappeningMeta& meta) const;
    bool IsGoldenSafeReached(const Model::Happenings::HappeningMeta& meta) const;
    int32_t GetTotalTokens(const Model::Happenings::HappeningMeta& meta) const;
    int32_t GetTotalMaxTokens(const Model::Happenings::HappeningMeta& meta) const;
    // 2 gems for levels 0 to 2, 3 for 3 to 5, and so on.
    int32_t GetNextLevelGemPrice() const { return GetNextLevelGemPrice(level()); }
    static int32_t GetNextLevelGemPrice(int32_t currLevel) { return currLevel / 3 + 2; }

    // Level index -1 is the free reward of level zero.
    void MarkRewardAsCollected(int32_t levelNum, bool isGoldReward);
    bool IsRewardCollected(int32_t levelIdx, bool isGoldReward) const;
    void CollectGoldenSafe();

    bool hasGoldenTicket() const { return values.hasGoldenTicket.value_or(false); }
    // Granting refills the lives (to 8) and delivers every waiting upgrade;
    // removing adds three lives capped at the maximum of 5.
    void SetGoldenTicket(Core::App& app, bool hasGoldenTicket);

    // The season's windows; now is Unix seconds of the server clock, `ah` the
    // pass's definition and the record that holds this state.
    std::optional<int64_t> GetLastStartScreenShownDate(StartScreenType type) const;  // Unix ms
    void SetLastStartScreenShownDate(Core::Utils::DateTimeOffset time, StartScreenType type);
    static bool IsStartScreenCanBeShownAndNotFinished(const Model::Happenings::ActiveHappening* ah, int64_t now,
                                                      StartScreenType type);
    bool IsDiscountActive(int64_t now) const;
    static bool IsDiscountCanBeStarted(const Model::Players::Player& player, const Model::Happenings::ActiveHappening* ah,
                                       int64_t now, int32_t& skippedPopupsCount);
    bool IsDoubleWinActive(int64_t now) const;
    static bool IsDoubleWinCanBeStarted(const Model::Happenings::ActiveHappening* ah, int64_t now);
    static bool IsOfferActive(const Model::Happenings::ActiveHappening& ah, int64_t now);
    static bool IsOfferCanBeShown(const Model::Happenings::ActiveHappening& ah, int64_t now);
    static int32_t GetDaysFromTheStart(const Model::Happenings::HappeningMeta& meta, int64_t now);
    static int32_t GetDaysUntilTheEnd(const Model::Happenings::HappeningMeta& meta, int64_t now);
    static double GetMinutesFromTheStart(const Model::Happenings::HappeningMeta& meta, int64_t now);

    // Told after each change of a state (tokens, levels, rewards, ticket); the
    // live-event module installs the season pass's state-change event here.
    static inline std::function<void(const PlayerHappeningSeasonPassState&)> changed;

private:
    void Changed() const;
    void AddTokens(Core::App& app, const Model::Happenings::HappeningMeta& meta, int32_t count);
};

}  // namespace Model::Players::SubStates

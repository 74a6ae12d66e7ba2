/*
 * Runs a player's season pass: tokens turn into levels, then fill the golden safe, and time
 * windows decide when screens, discounts, double wins and offers may start. Token rewards pass
 * through an optional rule or AddTokens, which levels up, caps the safe and notifies the listener.
 * Progress lives in values, whose optionals read as zero or false when absent and are trimmed on
 * saving. Times passed as now are Unix seconds, while stored dates are milliseconds, hence the
 * factor of 1000 in comparisons.
 */
#include "data/player/happenings/PlayerHappeningSeasonPassState.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/player/happenings/ActiveHappening.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "foundation/core/log/Errors.h"

namespace Model::Players::SubStates {
namespace {

constexpr int64_t dayMillis = 86'400'000;

// T{} is 0 for numbers and false for flags, so one helper trims both.
template <typename T>
void ZeroToNone(std::optional<T>& value) {
    if (value && *value == T{}) value.reset();
}

template <typename T>
void EmptyToNone(std::optional<std::vector<T>>& list) {
    if (list && list->empty()) list.reset();
}

// Throws when the event has no season pass section, so callers can use the result without a check.
const Model::Happenings::HappeningMetaSeasonPass& SectionOf(const Model::Happenings::HappeningMeta& meta) {
    if (!meta.seasonPass) throw Core::Utils::InvalidOperationError("Not a season pass: " + meta.ToString());
    return *meta.seasonPass;
}

Model::Players::Player& PlayerOf(Core::App& app) {
    Model::Players::Player* player = app.player();
    if (!player) throw Core::Utils::NullReferenceError("The player is not loaded");
    return *player;
}

// Within `days` fractional days after the stored start (Unix ms), both ends inclusive.
bool Within(const std::optional<int64_t>& startMillis, int64_t now, double days) {
    // An absent start is never within the window. For 2.0 days the limit is 172,800,000 ms.
    return startMillis && static_cast<double>(now * 1000 - *startMillis) <= days * dayMillis;
}

}  // namespace

std::optional<PlayerHappeningSeasonPassStateDto> PlayerHappeningSeasonPassState::ToDto(bool forceObj) const {
    // With forceObj set, even an empty state gives a record instead of none.
    if (!forceObj && IsEmpty()) return std::nullopt;
    // Trimming works on a copy, so the live values keep their explicit zeros and empty lists.
    PlayerHappeningSeasonPassStateDto dto = values;
    ZeroToNone(dto.tokens);
    ZeroToNone(dto.level);
    EmptyToNone(dto.collectedLevels);
    EmptyToNone(dto.collectedLevels2);
    ZeroToNone(dto.hasGoldenTicket);
    ZeroToNone(dto.goldenSafeCollected);
    ZeroToNone(dto.discountShownCount);
    // Dropped whatever its value, so this counter is not part of the saved record.
    dto.doubleWinShownCount.reset();
    return dto;
}

// One token gain can notify several times, once for each level gained and once more from
// AddTokens, so a listener must cope with repeated calls.
void PlayerHappeningSeasonPassState::Changed() const {
    if (changed) changed(*this);
}

// With {30, 20, 10}, attempt 1 gives 30, attempt 2 gives 20 and attempt 5 gives 10. Attempts below
// 1 count as the first, which keeps the index from wrapping around.
int32_t PlayerHappeningSeasonPassState::TokensOfWin(const std::vector<int32_t>& perAttempt, int32_t attemptNum) {
    if (perAttempt.empty()) return 0;
    const size_t index = static_cast<size_t>(std::max(1, attemptNum) - 1);
    return index < perAttempt.size() ? perAttempt[index] : perAttempt.back();
}

void PlayerHappeningSeasonPassState::AddTokens(Core::App& app, const Model::Happenings::HappeningMeta& meta,
                                               int32_t count) {
    values.tokens = tokens() + count;
    TryLevelUp(app, meta);
    // The cap comes after levelling up, because only then is it known whether the remaining tokens
    // belong to the safe. With a safe goal of 50, a balance of 70 becomes 50 and the surplus is
    // lost.
    if (IsMaxLevelReached(meta)) values.tokens = std::clamp(tokens(), 0, SectionOf(meta).goldenSafe.goal);
    Changed();
}

void PlayerHappeningSeasonPassState::ApplyTokensReward(Core::App& app, const Model::Happenings::HappeningMeta& meta,
                                                       int32_t count) {
    // An installed rule replaces the default entirely; AddTokens runs only if the rule calls it.
    if (tokensRewardRule) return tokensRewardRule(app, meta, *this, count);
    AddTokens(app, meta, count);
}

void PlayerHappeningSeasonPassState::ApplyTokensReward(Core::App& app, const Model::Happenings::HappeningMeta& meta,
                                                       bool isHardLevel, int32_t attemptNum) {
    if (levelWinTokensRule) return levelWinTokensRule(app, meta, *this, isHardLevel, attemptNum);
    const auto& section = SectionOf(meta);
    // The double win applies to tokens from level wins here, not to the overload that takes a
    // plain count.
    const int32_t factor = IsDoubleWinActive(Core::Utils::ServerTime::GetTimeUnixSeconds()) ? 2 : 1;
    AddTokens(app, meta,
              factor * TokensOfWin(isHardLevel ? section.tokensPerHardLevelWin : section.tokensPerLevelWin, attemptNum));
}

void PlayerHappeningSeasonPassState::TryLevelUp(Core::App& app, const Model::Happenings::HappeningMeta& meta) {
    const auto& section = SectionOf(meta);
    // With goals 10 and 15, 28 tokens at level 0 leave 18 at level 1, then 3 at level 2. The level
    // check must come first, since at the maximum level there is no entry to index. A goal of 0
    // cannot loop forever because the level still rises.
    while (!IsMaxLevelReached(meta) && tokens() >= section.levels[static_cast<size_t>(level())].goal)
        LevelUp(app, meta, true);
}

// Does not check that the goal was met; TryLevelUp does that beforehand. At the maximum level, a
// direct call fills the golden safe instead of raising the level.
void PlayerHappeningSeasonPassState::LevelUp(Core::App& app, const Model::Happenings::HappeningMeta& meta,
                                             bool saveTokens) {
    (void)app;
    const auto& section = SectionOf(meta);
    if (!IsMaxLevelReached(meta)) {
        // Must run before the level changes, because level() still selects the goal being paid.
        // Without saveTokens the new level starts from 0.
        values.tokens = saveTokens ? tokens() - section.levels[static_cast<size_t>(level())].goal : 0;
        values.level = level() + 1;
    } else if (!IsGoldenSafeReached(meta)) {
        values.tokens = section.goldenSafe.goal;
    }
    Changed();
}

bool PlayerHappeningSeasonPassState::IsMaxLevelReached(const Model::Happenings::HappeningMeta& meta) const {
    return level() >= SectionOf(meta).MaxLevel();
}

bool PlayerHappeningSeasonPassState::IsGoldenSafeReached(const Model::Happenings::HappeningMeta& meta) const {
    return IsMaxLevelReached(meta) && tokens() >= SectionOf(meta).goldenSafe.goal;
}

int32_t PlayerHappeningSeasonPassState::GetTotalTokens(const Model::Happenings::HappeningMeta& meta) const {
    const auto& levels = SectionOf(meta).levels;
    int32_t total = tokens();
    // Adds back what the passed levels took: level 2 with goals 10 and 15 and 3 tokens left gives
    // 28. The second bound covers a stored level higher than the number of defined levels.
    for (int32_t i = 0; i < level() && i < static_cast<int32_t>(levels.size()); ++i) total += levels[static_cast<size_t>(i)].goal;
    return total;
}

// The sum of all level goals and the safe's goal, the full length against which GetTotalTokens can
// be measured.
int32_t PlayerHappeningSeasonPassState::GetTotalMaxTokens(const Model::Happenings::HappeningMeta& meta) const {
    const auto& section = SectionOf(meta);
    int32_t total = section.goldenSafe.goal;
    for (const auto& level : section.levels) total += level.goal;
    return total;
}

void PlayerHappeningSeasonPassState::MarkRewardAsCollected(int32_t levelNum, bool isGoldReward) {
    // The free and gold tracks have separate lists, so collecting one reward of a level leaves the
    // other available.
    auto& list = isGoldReward ? values.collectedLevels2 : values.collectedLevels;
    if (!list) list.emplace();
    // A repeated call adds no duplicate but still notifies the listener.
    if (std::find(list->begin(), list->end(), levelNum) == list->end()) list->push_back(levelNum);
    Changed();
}

bool PlayerHappeningSeasonPassState::IsRewardCollected(int32_t levelIdx, bool isGoldReward) const {
    const auto& list = isGoldReward ? values.collectedLevels2 : values.collectedLevels;
    return list && std::find(list->begin(), list->end(), levelIdx) != list->end();
}

void PlayerHappeningSeasonPassState::CollectGoldenSafe() {
    values.goldenSafeCollected = true;
    Changed();
}

void PlayerHappeningSeasonPassState::SetGoldenTicket(Core::App& app, bool has) {
    values.hasGoldenTicket = has;
    Model::Players::Player& player = PlayerOf(app);
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    if (has) {
        // Gaining the ticket clears the timed lives refill and completes waiting upgrade
        // deliveries in every hotel, using one timestamp for them all.
        player.lives.livesRefillTimeEnd = 0;
        const std::chrono::sys_seconds at{std::chrono::seconds(now)};
        for (auto& [hotelId, hotel] : player.progress.hotels.hotels) {
            for (auto& [upgradeId, upgrade] : hotel.upgrades) upgrade.DoImmediateDeliveryIfWaiting(at);
        }
    } else {
        // Losing the ticket adds three lives; deliveries already completed are not undone.
        player.lives.Context(false, now).AddLives(3, true);
    }
    Changed();
}

std::optional<int64_t> PlayerHappeningSeasonPassState::GetLastStartScreenShownDate(StartScreenType type) const {
    switch (type) {
        case StartScreenType::start: return values.lastStartScreenShownDate;
        case StartScreenType::over: return values.lastStartScreenOverShownDate;
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    throw Core::Utils::ArgumentOutOfRangeError("type");
}

void PlayerHappeningSeasonPassState::SetLastStartScreenShownDate(Core::Utils::DateTimeOffset time, StartScreenType type) {
    switch (type) {
        case StartScreenType::start: values.lastStartScreenShownDate = time.unixMillis; return;
        case StartScreenType::over: values.lastStartScreenOverShownDate = time.unixMillis; return;
    }
    throw Core::Utils::ArgumentOutOfRangeError("type");
}

bool PlayerHappeningSeasonPassState::IsStartScreenCanBeShownAndNotFinished(const Model::Happenings::ActiveHappening* ah,
                                                                           int64_t now, StartScreenType type) {
    if (!ah || !ah->meta || !ah->state || ah->meta->IsFinished(*ah->state, now)) return false;
    const auto& state = ah->state->seasonPass;
    if (type == StartScreenType::start) return !state.values.lastStartScreenShownDate;
    // The closing screen requires the start screen to have been shown first, and opens once four
    // days or less remain.
    return state.values.lastStartScreenShownDate && !state.values.lastStartScreenOverShownDate &&
           static_cast<double>(ah->meta->end.unixMillis - now * 1000) <= 4.0 * dayMillis;
}

bool PlayerHappeningSeasonPassState::IsDiscountActive(int64_t now) const {
    return Within(values.discountLastStartDate, now, 2.0);
}

// A count of 0, 1 or 2 discounts shown stands for the stages at day 7, day 16 and the last days.
// The skipped output tells how many stages were passed over: with none shown and the end near, it
// is 2. It stays 0 when the answer is false.
bool PlayerHappeningSeasonPassState::IsDiscountCanBeStarted(const Model::Players::Player& player,
                                                            const Model::Happenings::ActiveHappening* ah, int64_t now,
                                                            int32_t& skipped) {
    skipped = 0;
    if (!ah || !ah->meta || !ah->state) return false;
    const auto& state = ah->state->seasonPass;
    if (state.IsDiscountActive(now) || state.hasGoldenTicket()) return false;
    const int32_t d = GetDaysFromTheStart(*ah->meta, now);
    const int32_t e = GetDaysUntilTheEnd(*ah->meta, now);
    const int32_t c = state.values.discountShownCount.value_or(0);
    const auto start = [&skipped](int32_t skip) {
        skipped = skip;
        return true;
    };
    // A payer gets a single discount, near the end. Days are whole, so e <= 5 holds as soon as
    // less than six full days remain.
    if (player.tracking.isPayer) return c == 0 && e <= 5 && start(0);
    switch (c) {
        case 0:
            if (e <= 5) return start(2);
            // Day 7 was missed, so the second stage starts directly and one is reported as
            // skipped.
            if (d == 16) return start(1);
            return d == 7 && start(0);
        case 1:
            if (e <= 5) return start(1);
            return d == 16 && start(0);
        case 2: return e <= 5 && start(0);
        default: return false;
    }
}

bool PlayerHappeningSeasonPassState::IsDoubleWinActive(int64_t now) const {
    return Within(values.doubleWinLastStartDate, now, 2.0);
}

bool PlayerHappeningSeasonPassState::IsDoubleWinCanBeStarted(const Model::Happenings::ActiveHappening* ah, int64_t now) {
    if (!ah || !ah->meta || !ah->state) return false;
    const auto& state = ah->state->seasonPass;
    if (state.IsDoubleWinActive(now)) return false;
    // While at least four full days remain, a start is possible only on day 2 or day 17, each
    // lasting 24 hours.
    if (GetDaysUntilTheEnd(*ah->meta, now) > 3) {
        const int32_t d = GetDaysFromTheStart(*ah->meta, now);
        return d == 2 || d == 17;
    }
    // Near the end, starts must be more than three days apart: one with 3.5 days left allows the
    // next with less than half a day left.
    return !Within(state.values.doubleWinLastStartDate, now, 3.0);
}

bool PlayerHappeningSeasonPassState::IsOfferActive(const Model::Happenings::ActiveHappening& ah, int64_t now) {
    if (!ah.meta || !ah.meta->seasonPass || !ah.meta->seasonPass->promo) return false;
    const auto& promo = *ah.meta->seasonPass->promo;
    // Fractions matter at the edges: half a minute before the event's start is -0.5, which a delay
    // of 0 rejects, while whole minutes would round it to 0.
    const double minutes = GetMinutesFromTheStart(*ah.meta, now);
    return promo.delayMinutes <= minutes && minutes <= promo.delayMinutes + promo.durationMinutes;
}

bool PlayerHappeningSeasonPassState::IsOfferCanBeShown(const Model::Happenings::ActiveHappening& ah, int64_t now) {
    if (!ah.state) return false;
    const auto& values = ah.state->seasonPass.values;
    // A golden ticket, a saved paying status or an earlier offer purchase each hides the offer
    // even while its window is open.
    return !ah.state->seasonPass.hasGoldenTicket() && IsOfferActive(ah, now) && !values.savedPlayerPayingStatus.value_or(false) &&
           !values.lastBoughtOfferPackProductId;
}

int32_t PlayerHappeningSeasonPassState::GetDaysFromTheStart(const Model::Happenings::HappeningMeta& meta, int64_t now) {
    // Integer division drops the part day: 2 days and 23 hours give 2.
    return static_cast<int32_t>((now * 1000 - meta.start.unixMillis) / dayMillis);
}

int32_t PlayerHappeningSeasonPassState::GetDaysUntilTheEnd(const Model::Happenings::HappeningMeta& meta, int64_t now) {
    // Also truncated, so 0 means less than a full day remains.
    return static_cast<int32_t>((meta.end.unixMillis - now * 1000) / dayMillis);
}

double PlayerHappeningSeasonPassState::GetMinutesFromTheStart(const Model::Happenings::HappeningMeta& meta, int64_t now) {
    return static_cast<double>(now * 1000 - meta.start.unixMillis) / 60'000.0;
}

}  // namespace Model::Players::SubStates

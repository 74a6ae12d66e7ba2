#include "data/player/happenings/PlayerHappeningSeasonPassState.h"

#include <optional>
#include <vector>

#include "foundation/core/log/Errors.h"

namespace Model::Players::SubStates {
namespace {

template <typename T>
void ZeroToNone(std::optional<T>& value) {
    if (value && *value == T{}) value.reset();
}

template <typename T>
void EmptyToNone(std::optional<std::vector<T>>& list) {
    if (list && list->empty()) list.reset();
}

}  // namespace

std::optional<PlayerHappeningSeasonPassStateDto> PlayerHappeningSeasonPassState::ToDto(bool forceObj) const {
    if (!forceObj && IsEmpty()) return std::nullopt;
    PlayerHappeningSeasonPassStateDto dto = values;
    ZeroToNone(dto.tokens);
    ZeroToNone(dto.level);
    EmptyToNone(dto.collectedLevels);
    EmptyToNone(dto.collectedLevels2);
    ZeroToNone(dto.hasGoldenTicket);
    ZeroToNone(dto.goldenSafeCollected);
    ZeroToNone(dto.discountShownCount);
    return dto;
}

void PlayerHappeningSeasonPassState::ApplyTokensReward(Core::App& app, const Model::Happenings::HappeningMeta& meta,
                                                       int32_t count) {
    if (!tokensRewardRule) throw Core::Utils::NotImplementedError("Season-pass tokens have no rule installed");
    tokensRewardRule(app, meta, *this, count);
}

void PlayerHappeningSeasonPassState::ApplyTokensReward(Core::App& app, const Model::Happenings::HappeningMeta& meta,
                                                       bool isHardLevel, int32_t attemptNum) {
    if (!levelWinTokensRule) throw Core::Utils::NotImplementedError("Season-pass level wins have no rule installed");
    levelWinTokensRule(app, meta, *this, isHardLevel, attemptNum);
}

void PlayerHappeningSeasonPassState::SetGoldenTicket(Core::App& app, bool hasGoldenTicket) {
    (void)app;
    values.hasGoldenTicket = hasGoldenTicket;
}

}  // namespace Model::Players::SubStates

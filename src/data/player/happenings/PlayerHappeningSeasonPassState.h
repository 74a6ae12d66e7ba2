#pragma once
// The player's season-pass progress in one live event. The rules that change it
// belong to the season-pass module, which installs them here at start-up.

#include <cstdint>
#include <functional>
#include <optional>

#include "data/player/happenings/PlayerHappeningSeasonPassStateDto.h"

namespace Core {
class App;
}
namespace Model::Happenings {
class HappeningMeta;
}

namespace Model::Players::SubStates {

class PlayerHappeningSeasonPassState {
public:
    using TokensRewardRule = std::function<void(Core::App& app, const Model::Happenings::HappeningMeta& meta,
                                                PlayerHappeningSeasonPassState& state, int32_t count)>;

    // None gives the empty state.
    explicit PlayerHappeningSeasonPassState(const std::optional<PlayerHappeningSeasonPassStateDto>& dto = std::nullopt)
        : values(dto.value_or(PlayerHappeningSeasonPassStateDto{})) {}

    // The stored members, as the season-pass module keeps them.
    PlayerHappeningSeasonPassStateDto values;

    bool IsEmpty() const { return values.IsEmpty(); }
    // None when empty, unless forceObj. Zero counts, empty level lists and false
    // flags are left out, whatever the module left in `values`.
    std::optional<PlayerHappeningSeasonPassStateDto> ToDto(bool forceObj) const;

    // Adds won tokens through the season-pass module's rule; fails with a
    // not-implemented error while no rule is installed.
    void ApplyTokensReward(Core::App& app, const Model::Happenings::HappeningMeta& meta, int32_t count);

    static inline TokensRewardRule tokensRewardRule;

    // The tokens of a level win: the definition's entry for the attempt (the last
    // one for later attempts), doubled in a double-win period; the season-pass
    // module installs the rule.
    using LevelWinTokensRule =
        std::function<void(Core::App& app, const Model::Happenings::HappeningMeta& meta,
                           PlayerHappeningSeasonPassState& state, bool isHardLevel, int32_t attemptNum)>;
    void ApplyTokensReward(Core::App& app, const Model::Happenings::HappeningMeta& meta, bool isHardLevel,
                           int32_t attemptNum);
    static inline LevelWinTokensRule levelWinTokensRule;

    bool hasGoldenTicket() const { return values.hasGoldenTicket.value_or(false); }
    // Stores the flag; whoever grants it fires the season pass's state-change event.
    void SetGoldenTicket(Core::App& app, bool hasGoldenTicket);
};

}  // namespace Model::Players::SubStates

#pragma once
// What the season's road reads of the running pass: its definition and the player's
// live state of it (none once the pass has gone).

#include <functional>
#include <memory>

namespace Model::Happenings {
class HappeningMeta;
}
namespace Model::Players::SubStates {
class PlayerHappeningSeasonPassState;
}

namespace View::Popups::SeasonPass::RewardRoad {

struct SeasonPassRoadSource {
    std::shared_ptr<const Model::Happenings::HappeningMeta> meta;
    std::function<const Model::Players::SubStates::PlayerHappeningSeasonPassState*()> liveState;

    const Model::Players::SubStates::PlayerHappeningSeasonPassState* Live() const {
        return liveState ? liveState() : nullptr;
    }
};

}  // namespace View::Popups::SeasonPass::RewardRoad

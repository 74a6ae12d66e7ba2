#pragma once
// The live-event module as the player's rules reach it.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/HappeningType.h"
#include "data/player/happenings/ActiveHappening.h"

namespace Core::AppModule::Happenings {

class HappeningModule {
public:
    virtual ~HappeningModule() = default;

    // The first running event of that kind at now (Unix s), or none.
    virtual std::optional<Model::Happenings::ActiveHappening> GetFirstActiveEventMetaByType(
        Model::Happenings::HappeningType type, int64_t now) = 0;
    // The running events at now (Unix s) whose definitions pass, in definition order.
    virtual std::vector<Model::Happenings::ActiveHappening> GetActiveHappenings(
        int64_t now, const std::function<bool(const Model::Happenings::HappeningMeta&)>& predicate) = 0;
};

}  // namespace Core::AppModule::Happenings

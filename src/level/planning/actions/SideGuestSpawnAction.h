#pragma once
// The next side guest of the level walks to an order place and sits down: no
// reception, no coins, no tick passes.

#include <cstdint>
#include <string>
#include <vector>

#include "level/planning/model/Act.h"

namespace Model::Director::Actions {

class SideGuestSpawnAction final : public Act {
public:
    explicit SideGuestSpawnAction(int32_t placeId) : placeId(placeId) {}

    std::vector<int32_t> AffectedPlaceIds(const Context&) const override { return {placeId}; }
    // With no side guest left this is the context's invalid-operation error.
    Core::Utils::Either<std::string, ActResult> Execute(ContextPlayer& cp) override;
    std::string ToString() const override;

    const int32_t placeId;
    // The side guest seated by the last execution.
    int32_t guestId = 0;
};

}  // namespace Model::Director::Actions

#pragma once
// The features only some hotels have (taxi stand, photo area, souvenir rack,
// valet parking, luggage rack, conveyor), as the hotel scene describes them.
// A hotel without a feature leaves its fields empty.

#include <optional>
#include <vector>

#include "common/EntityId.h"
#include "common/ItemId.h"
#include "common/UpgradeId.h"
#include "level/planning/model/guests/QueueOrderType.h"
#include "level/planning/model/special/ValetParkingPositions.h"

namespace Model::Director {

struct HotelEntityInfo {
    std::optional<QueueOrderType> taxiQueueOrderType;
    std::optional<Upgrades::UpgradeId> taxiUpgradeId;
    std::optional<QueueOrderType> photoAreaQueueOrderType;
    std::optional<Upgrades::UpgradeId> photoAreaUpgradeId;
    std::optional<QueueOrderType> souvenirQueueOrderType;
    std::optional<Upgrades::UpgradeId> souvenirRackUpgradeId;
    ValetParkingPositions valetParkingPositions;
    std::optional<EntityId> luggageRackEntityId;
    std::optional<Upgrades::UpgradeId> luggageUpgradeId;
    std::optional<EntityId> conveyorEntityId;
    // Paired by position: the n-th item taken gives the n-th item given.
    std::vector<ItemId> conveyorConsumeItems;
    std::vector<ItemId> conveyorProduceItems;
};

}  // namespace Model::Director

#pragma once
// The shared icons of Zidudi's bubbles (the scene pieces' showcase; a level shows the
// hotel's own, GameSpriteProvider), by what the guest waits for: a queue's service
// ("sceneui/orders/checkIn", ".../checkOut", ".../llTaxi", ...) or, at check-in, the
// colour of the room the guest wishes (".../room_red"; a room kind without a colour
// shows the check-in icon).

#include <string>

#include "common/UpgradeId.h"
#include "level/planning/model/guests/QueueOrderType.h"

namespace View::SceneUI::Orders {

class ZidudiOrderIcons {
public:
    static std::string Of(Model::Director::QueueOrderType type);
    static std::string OfWishedRoom(Model::Director::Upgrades::UpgradeId room);
};

}  // namespace View::SceneUI::Orders

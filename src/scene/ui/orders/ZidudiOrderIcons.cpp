/*
 * Builds sprite keys as plain text: the folder, then either the order type's name or a room colour
 * cut from the upgrade's name. It keeps no state and doesn't look the sprite up.
 */
#include "scene/ui/orders/ZidudiOrderIcons.h"

#include <cctype>

namespace View::SceneUI::Orders {

namespace {
constexpr const char* folder = "sceneui/orders/";
}

std::string ZidudiOrderIcons::Of(Model::Director::QueueOrderType type) {
    return folder + Model::Director::ToString(type);
}

std::string ZidudiOrderIcons::OfWishedRoom(Model::Director::Upgrades::UpgradeId room) {
    // "llRoomRed" -> "room_red"
    const std::string name = Model::Director::Upgrades::ToString(room);
    const std::size_t at = name.find("Room");
    // In "llRoomRed" at is 2, so the colour starts at 6.
    if (at == std::string::npos || at + 4 >= name.size()) return Of(Model::Director::QueueOrderType::checkIn);
    std::string colour = name.substr(at + 4);
    for (char& c : colour) c = char(std::tolower(static_cast<unsigned char>(c)));
    return folder + std::string("room_") + colour;
}

}  // namespace View::SceneUI::Orders

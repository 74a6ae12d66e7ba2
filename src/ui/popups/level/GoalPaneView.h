#pragma once
// The goal pane of the start and lose popups as a plain template: the goal type's
// icon ("Icons/guests", "Icons/coins", ...), the goal ("Value") or the progress reached
// against it ("Progress", "12/20"), and the level's restriction icons ("NoBanish",
// "NoTrash", "NoExpire").

#include <cstdint>
#include <optional>

namespace Model::Level {
class LevelMeta;
}
namespace Platform {
class GameObject;
}

namespace View::Popups {

void ShowGoalPane(Platform::GameObject* pane, const Model::Level::LevelMeta* levelMeta,
                  std::optional<int32_t> progress = std::nullopt);

}  // namespace View::Popups

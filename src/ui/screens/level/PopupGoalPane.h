#pragma once
// The goal and restrictions of a level in the popups around it: the plain goal value
// before a level, the reached and total values after a lost one, with a green or red
// outline on the goal and on each restriction.

#include <optional>
#include <string>

#include "level/runtime/game/GoalsStatus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/framework/layouts/IconWithOutline.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Model::Level {
class LevelMeta;
}
namespace View::Components::Tooltips {
class SimpleTextTooltipBtn;
}

namespace View::Components {

class GoalTypeIcon;

class PopupGoalPane : public Platform::Component {
public:
    using IconWithOutline = View::Components::Helpers::IconWithOutline;
    using TooltipBtn = View::Components::Tooltips::SimpleTextTooltipBtn;

    Platform::Ref<GoalTypeIcon> goalTypeIcon;
    Platform::Ref<Platform::GameObject> goalPaneSimple;
    Platform::Ref<Platform::Text> goalSimpleTxt;
    Platform::Ref<Platform::GameObject> goalPaneFailed;
    Platform::Ref<Platform::Text> goalFailedProgressTxt;
    Platform::Ref<Platform::Text> goalFailedTotalTxt;
    Platform::Ref<Platform::GameObject> noBanishIcon, noTrashIcon, noExpireIcon;
    Platform::Ref<IconWithOutline> noBanishOutline, noTrashOutline, noExpireOutline;
    Platform::Ref<TooltipBtn> goalTooltipBtn, noBanishIconTooltipBtn, noTrashIconTooltipBtn, noExpireIconTooltipBtn;

    // Without a status: the goal before the level.
    void Init(Core::App& app, const Model::Level::LevelMeta& levelMeta,
              std::optional<Model::Game::GameGoalsStatus> status);
    // Outlines only with a status: the goal green when reached, each restriction red
    // when it failed and green otherwise.
    void VisibleOutlines(bool visible);

    const std::optional<Model::Game::GameGoalsStatus>& status() const { return statusValue; }

private:
    std::optional<Model::Game::GameGoalsStatus> statusValue;
};

}  // namespace View::Components

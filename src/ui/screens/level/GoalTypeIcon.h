#pragma once
// The icon of a level goal: one icon per goal type (guests, coins, likes, smiles,
// rooms, in that order), only the level's shown.

#include <vector>

#include "common/GoalType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/framework/layouts/IconWithOutline.h"

namespace Core {
class App;
}

namespace View::Components {

class GoalTypeIcon : public Platform::Component {
public:
    using IconWithOutline = View::Components::Helpers::IconWithOutline;

    // Indexed by the goal type.
    std::vector<Platform::Ref<IconWithOutline>> icons;

    void SetGoalType(Core::App& app, Model::Level::GoalType goalType);
    void SetGoalType(Model::Level::GoalType goalType);
    void SetOutline(IconWithOutline::OutlineColor color);
    // The shown icon; none when the type has no icon.
    IconWithOutline* shownIcon() const;
};

}  // namespace View::Components

/*
 * Fills a goal pane by looking up its children by name and switching or writing the ones it finds.
 * A template that lacks a child, or has no Text on it, shows less and causes no error.
 */
#include "ui/popups/level/GoalPaneView.h"

#include <string>

#include "common/GoalType.h"
#include "data/tables/LevelMeta.h"
#include "foundation/core/EnumNames.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace View::Popups {

namespace {

Platform::GameObject* Child(Platform::GameObject& pane, std::string_view path) {
    Platform::Transform* child = pane.transform().Find(path);
    return child ? &child->gameObject() : nullptr;
}

void SetText(Platform::GameObject& pane, std::string_view path, const std::string& value) {
    if (Platform::GameObject* child = Child(pane, path))
        if (auto* text = child->GetComponent<Platform::Text>()) text->SetText(value);
}

}  // namespace

void ShowGoalPane(Platform::GameObject* pane, const Model::Level::LevelMeta* levelMeta, std::optional<int32_t> progress) {
    if (!pane || !levelMeta) return;
    const Model::Level::LevelGoal& goal = levelMeta->goal();
    if (Platform::GameObject* icons = Child(*pane, "Icons")) {
        // The enum's name doubles as the icon's object name. Exactly the matching children are
        // switched on, so a goal type without an icon of that name leaves the whole group hidden.
        const std::string_view shown = Core::Utils::EnumName(goal.type);
        for (Platform::Transform* icon : icons->transform().children())
            icon->gameObject().SetActive(icon->gameObject().name() == shown);
    }
    SetText(*pane, "Value", std::to_string(goal.value));
    // Without a progress value the "Progress" text keeps what it had; it is not cleared.
    if (progress) SetText(*pane, "Progress", std::to_string(*progress) + "/" + std::to_string(goal.value));
    const std::pair<const char*, bool> restrictions[] = {
        {"NoBanish", levelMeta->noBanish()}, {"NoTrash", levelMeta->noTrash()}, {"NoExpire", levelMeta->noExpire()}};
    for (auto [name, on] : restrictions)
        if (Platform::GameObject* icon = Child(*pane, name)) icon->SetActive(on);
}

}  // namespace View::Popups

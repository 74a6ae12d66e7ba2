/*
 * Picks one icon from a list by the goal type's numeric value. The overload taking the app makes
 * that choice first, then puts the hotel's coin on the icon of a coins goal. An outline colour
 * goes to all the icons, hidden ones included.
 */
#include "ui/screens/level/GoalTypeIcon.h"

#include "common/App.h"
#include "common/PlayerItemId.h"
#include "foundation/core/EnumNames.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "progress/shortcuts/PlayerShortcuts.h"

namespace View::Components {

void GoalTypeIcon::SetGoalType(Core::App& app, Model::Level::GoalType goalType) {
    // Runs first because shownIcon below looks for the active icon.
    SetGoalType(goalType);
    // The coins goal pays in the coin of the current hotel's region.
    if (goalType != Model::Level::GoalType::coins || !app.shortcuts || !app.player()) return;
    if (IconWithOutline* icon = shownIcon())
        if (auto* image = icon->gameObject().GetComponent<Platform::Image>())
            image->sprite = Core::Utils::EnumToString(app.shortcuts->hotelCoin());
}

void GoalTypeIcon::SetGoalType(Model::Level::GoalType goalType) {
    const auto shown = static_cast<size_t>(goalType);
    // A type past the end of the list matches no index, so every icon is hidden.
    for (size_t i = 0; i < icons.size(); ++i)
        if (IconWithOutline* icon = icons[i].Get()) icon->gameObject().SetActive(i == shown);
}

void GoalTypeIcon::SetOutline(IconWithOutline::OutlineColor color) {
    for (auto& icon : icons)
        if (icon) icon->SetOutline(color);
}

GoalTypeIcon::IconWithOutline* GoalTypeIcon::shownIcon() const {
    for (const auto& icon : icons)
        if (icon && icon->gameObject().activeSelf()) return icon.Get();
    return nullptr;
}

}  // namespace View::Components

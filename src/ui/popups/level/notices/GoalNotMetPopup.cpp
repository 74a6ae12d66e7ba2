/*
 * Shows a timed notice with the icon of the level's goal; a tap on the clear veil and a timer both
 * end in ClosePopup.
 */
#include "ui/popups/level/notices/GoalNotMetPopup.h"

#include "foundation/texts/TextId.h"
#include "level/runtime/game/Game.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/popups/level/notices/TimedClose.h"
#include "ui/screens/level/GoalTypeIcon.h"

namespace View::Popups {

void GoalNotMetPopup::Init(Core::App& app, Model::Game::Game& game) {
    if (auto* t = text.Get()) t->SetText(Core::Nls::TextId::GoalNotMetPopup_text.GetText());
    // The level meta is dereferenced unchecked, so the game must already have one.
    if (auto* icon = goalTypeIcon.Get()) icon->SetGoalType(app, game.levelMeta->goal().type);
    if (auto* w = wrapper.Get())
        if (auto* veil = w->transparentVeil.Get()) clicks += veil->onClick.Subscribe([this]() { ClosePopup(); });
    Initialized();
}

void GoalNotMetPopup::BeforeFirstShow() {
    // The timer starts with the first showing and not in Init, so time spent waiting to be shown
    // does not shorten the notice.
    Notices::CloseAfter(*this, popupDuration, [this]() { ClosePopup(); });
}

void GoalNotMetPopup::ClosePopup() {
    // The tap and the timer can both arrive; the later one finds the popup closing and returns.
    if (IsFinishingOrFinished()) return;
    HideAndClose();
}

void GoalNotMetPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<GoalNotMetPopup>("GoalNotMetPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("goalTypeIcon", &GoalNotMetPopup::goalTypeIcon)
        .Field("text", &GoalNotMetPopup::text);
}

}  // namespace View::Popups

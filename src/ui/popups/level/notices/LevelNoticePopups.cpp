/*
 * Adds the notice popups to the component registry, then gives the level screen a callback for the
 * briefing strip. That callback creates the strip, fills it from the level's data and returns its
 * task.
 */
#include "ui/popups/level/notices/LevelNoticePopups.h"

#include "data/tables/LevelMeta.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/level/notices/GameExitPopup.h"
#include "ui/popups/level/notices/GoalNotMetPopup.h"
#include "ui/popups/level/notices/LevelBriefingStripPopup.h"
#include "ui/popups/level/notices/RestrictionFailPopup.h"
#include "ui/screens/level/LevelScreenPopups.h"

namespace View::Popups {

void RegisterLevelNoticePopups(Platform::ComponentRegistry& registry) {
    LevelBriefingStripPopup::Register(registry);
    GoalNotMetPopup::Register(registry);
    RestrictionFailPopup::Register(registry);
    GameExitPopup::Register(registry);
    BookIconStartPopup::Register(registry);
    View::Screen::LevelScreenPopups::Get().briefingStrip =
        [](Core::App& app, std::shared_ptr<const Model::Level::LevelMeta> levelMeta, std::function<void()> onShown) {
            auto& strip = Core::UI::Pref::PopupWrapper::Create<LevelBriefingStripPopup>();
            strip.Init(app, *levelMeta);
            // Subscribed before the task is returned, so the listener is in place by the time the
            // caller has it; an empty onShown is skipped, as calling it would throw.
            if (onShown) Core::UI::SubscribeOnce(strip.onPopupShown, std::move(onShown));
            return strip.task();
        };
}

}  // namespace View::Popups

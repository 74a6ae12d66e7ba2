/*
 * Registers the book and the banner and turns each into a UI task: create, initialise, hand back
 * the task. OpenAchievementBook also queues it.
 */
#include "ui/popups/achievements/AchievementPopups.h"

#include "common/App.h"
#include "common/Main.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/achievements/AchievementBookPopup.h"
#include "ui/popups/achievements/AchievementNotification.h"

namespace View::Popups::AchievementBook {

void RegisterAchievementPopups(Platform::ComponentRegistry& registry) {
    AchievementBookPopup::Register(registry);
    AchievementNotification::Register(registry);
}

Core::UI::UITaskPtr CreateAchievementBookPopup(Core::App& app) {
    AchievementBookPopup& popup = AchievementBookPopup::Create();
    popup.Init(app);
    return popup.task();
}

void OpenAchievementBook(Core::App& app) {
    Core::Main* main = app.main();
    // Checked before the book is made, so no popup is left without a queue to show it.
    if (!main) return;
    main->taskManager().Enqueue(CreateAchievementBookPopup(app));
}

// The banner is returned unqueued; the caller must enqueue the task for it to appear.
Core::UI::UITaskPtr CreateAchievementNotification(Model::AchievementsModel::AchievementId id, int32_t stage,
                                                  float displaySeconds) {
    AchievementNotification& notification = AchievementNotification::Create();
    notification.Init(id, stage, displaySeconds);
    return notification.task();
}

}  // namespace View::Popups::AchievementBook

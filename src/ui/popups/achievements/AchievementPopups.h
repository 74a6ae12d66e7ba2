#pragma once
// The achievement book and the stage banner as the game opens them: their kinds for
// the templates, the book for the hotel view's button and the tutorial, and the banner
// in the routine screens' shape.

#include <cstdint>

#include "common/AchievementId.h"
#include "ui/framework/tasks/UITask.h"

namespace Core {
class App;
}
namespace Platform {
class ComponentRegistry;
}

namespace View::Popups::AchievementBook {

void RegisterAchievementPopups(Platform::ComponentRegistry& registry);

// The book, made and initialised; the caller enqueues its task.
Core::UI::UITaskPtr CreateAchievementBookPopup(Core::App& app);
// The book queued on the main UI task queue; nothing without a main controller.
void OpenAchievementBook(Core::App& app);
// The banner of a completed stage, shown for displaySeconds after its appearance.
Core::UI::UITaskPtr CreateAchievementNotification(Model::AchievementsModel::AchievementId id, int32_t stage,
                                                  float displaySeconds);

}  // namespace View::Popups::AchievementBook

/*
 * Registers the reel's popup and shows it as a queued UI task, with a coroutine that lasts until
 * that task's queue ends.
 */
#include "ui/popups/adreel/AdvReelPopups.h"

#include "common/App.h"
#include "common/Main.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tasks/UITaskTools.h"

namespace View::Popups::AdvReel {

void RegisterAdvReelPopups(Platform::ComponentRegistry& registry) { AdvReelPopup::Register(registry); }

Platform::Task<void> ShowAdvReelPopup(Core::App& app, AdvReelPopupHost host,
                                      std::vector<Core::AppModule::Routines::Modules::AdvReelSlotData> slots) {
    Core::Main* main = app.main();
    if (!main) co_return;
    AdvReelPopup& popup = AdvReelPopup::Create();
    popup.Init(app, std::move(host), std::move(slots));
    const Core::UI::UITaskPtr task = popup.task();
    // Taken before the task is queued, so that an end coming right after Enqueue is not missed by
    // the wait below.
    Platform::Task<void> ended = Core::UI::UITaskTools::ToTaskOnEndQueue(task);
    main->taskManager().Enqueue(task);
    co_await ended;
}

}  // namespace View::Popups::AdvReel

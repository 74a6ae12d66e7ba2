/*
 * Creates the two wardrobe popups from their templates and hands back something to wait on: the
 * wardrobe as a bare UI task that the caller has to queue, the promo as a coroutine that queues
 * its own task and finishes after it.
 */
#include "ui/screens/wardrobe/WardrobeOpeners.h"

#include "common/App.h"
#include "common/Main.h"
#include "foundation/core/log/Errors.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/framework/templates/Templates.h"
#include "ui/screens/wardrobe/WardrobeScreen.h"

namespace View::Screen::Wardrobe {

Core::UI::UITaskPtr OpenWardrobeScreen(Core::App& app, std::optional<World::Hotel::Skins::SkinCharName> selectSkinTab) {
    auto& screen = Core::UI::Templates::Create<WardrobeScreen>();
    screen.Init(app, selectSkinTab);
    return screen.task();
}

Platform::Task<void> ShowWardrobePromo(Core::App& app, WardrobePromoCtl ctl) {
    Core::Main* main = app.main();
    // Checked before the popup is created, so a failure leaves no unqueued screen behind.
    if (!main) throw Core::Utils::NullReferenceError("No main controller to open the wardrobe offer on");
    auto& screen = Core::UI::Templates::Create<WardrobePromoScreen>();
    screen.Init(app, std::move(ctl), std::nullopt);
    Core::UI::UITaskPtr task = screen.task();
    // Subscribed before it can start, so its end is heard.
    Platform::Task<void> ended = Core::UI::UITaskTools::ToTaskOnEndQueue(task);
    main->taskManager().Enqueue(task);
    co_await ended;
}

}  // namespace View::Screen::Wardrobe

/*
 * Turns each request for a popup or screen into a UI task built by the matching maker. The Open
 * methods put that task into the shared task manager's queue and return it, so the caller can
 * follow it. CreateUpgradePopup leaves the queueing to its caller, and MaybeBankPopup hands the
 * task to a function the caller supplies. The application is looked up through the proxy on each
 * request, so the opener can be constructed before the application is set.
 */
#include "shell/PopupOpenerImpl.h"

#include <exception>
#include <utility>

#include "common/App.h"
#include "common/AppProxy.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/events/EventsTutorial.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/SettingsCommands.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/StatsModule.h"
#include "shell/routines/GameRoutineScreens.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/templates/Templates.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/achievements/AchievementPopups.h"
#include "ui/popups/bank/BankPopups.h"
#include "ui/popups/upgrades/UpgradePopups.h"
#include "ui/screens/hotels/MyHotelsScreen.h"
#include "ui/screens/wardrobe/WardrobeOpeners.h"

namespace Core::AppModule {
namespace {

// The tutorial's trigger once the upgrades popup's chain is over (its enumeration belongs
// to the tutorial).
constexpr auto upgradePopupEndQueue = static_cast<Core::AppModule::Tutorial::TutorialTriggerId>(25);

const Core::Utils::Log& Logger() {
    static const Core::Utils::Log logger("PopupOpener");
    return logger;
}

// Hands the same maker back so that it can be called in the same expression. An empty maker is
// caught here because calling an empty std::function would throw an error that does not say which
// kind was asked for.
template <class Maker>
const Maker& Need(const Maker& maker, const char* kind) {
    if (!maker) throw Core::Utils::InvalidOperationError(std::string("PopupOpener: the game has no ") + kind);
    return maker;
}

}  // namespace

// The pass applyUpgradesVisualTier is left empty here; it has to be set through makers() before an
// upgrades popup is created, or nothing follows that popup.
PopupOpenerImpl::Makers PopupOpenerImpl::DefaultMakers() {
    Makers makers;
    // The popup's callback refers to the application by reference, so the application must outlive
    // the popup.
    makers.rateUsPopup = [](Core::App& app) -> Task {
        auto& popup = Core::UI::Pref::PopupWrapper::Create<View::Popups::RateUsPopup>();
        popup.Init(
            [&app] {
                Core::Commands::Main::RateUsCommand rate;
                if (app.commands) app.commands->CheckAndExecute(rate);
            },
            // No store page to review the game on this platform.
            [] {});
        return popup.task();
    };
    makers.upgradePopup = [](Core::App& app) {
        return View::Popups::CreateHotelUpgradesPopupTask(app, Core::AppModule::Routines::GameUpgradePopupHooks(app));
    };
    makers.wardrobeScreen = [](Core::App& app, std::optional<World::Hotel::Skins::SkinCharName> selectSkinTab) {
        return View::Screen::Wardrobe::OpenWardrobeScreen(app, selectSkinTab);
    };
    makers.myHotelsScreen = [](Core::App& app, bool isTutorial) -> Task {
        auto& screen = Core::UI::Templates::Create<View::Screen::MyHotels::MyHotelsScreen>();
        screen.Init(app, isTutorial);
        return screen.task();
    };
    makers.achievementBookPopup = View::Popups::AchievementBook::CreateAchievementBookPopup;
    makers.bankPopup = [](Core::App& app, const std::string& uiContext, bool isShowGoldenTicket) {
        return View::Popups::Bank::OpenBankPopup(app, uiContext, isShowGoldenTicket);
    };
    return makers;
}

PopupOpenerImpl::PopupOpenerImpl(std::shared_ptr<Core::UI::UITaskManager> manager,
                                 std::shared_ptr<Core::AppLifetime::AppProxy> proxy, Makers makers)
    : taskManager(std::move(manager)), appProxy(std::move(proxy)), made(std::move(makers)) {}

Core::App& PopupOpenerImpl::app() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    if (!held) throw Core::Utils::InvalidOperationError("PopupOpener: the application is not set");
    return *held;
}

PopupOpener::Task PopupOpenerImpl::Queue(Task task) {
    taskManager->Enqueue(task);
    return task;
}

PopupOpener::Task PopupOpenerImpl::OpenUpgradePopup() { return Queue(CreateUpgradePopup()); }

PopupOpener::Task PopupOpenerImpl::CreateUpgradePopup() {
    Task popup = Need(made.upgradePopup, "upgrades popup")(app());
    // The kitchen lesson goes on once the popup and the arrivals after it are over.
    Core::UI::SubscribeOnce(popup->onEndQueue(), [] {
        // The subscription is in place before the task is returned, so it precedes any queueing by
        // the caller. It waits for the whole chain, including the visual upgrades attached below.
        Model::GameEvents::Events::TutorialTriggerEvent::Fire(upgradePopupEndQueue);
    });
    // The tiers bought in the popup are shown as soon as it has closed, in the same chain.
    std::function<Platform::Task<void>()> apply = made.applyUpgradesVisualTier;
    // The pass was copied when the popup was created, so replacing the maker later does not change
    // popups already made. The follower ends only when done is called, and each path through it
    // has to do so.
    popup->SetNext(Core::UI::SimpleUITask::FromWork([apply](Core::UI::SimpleUITask::Done done) {
        if (!apply) {
            done();
            return;
        }
        // The coroutine captures nothing and takes the pass and the finisher as parameters.
        // Parameters are moved into the coroutine's frame, while captures would live in the lambda
        // object, a temporary that is gone once this statement ends and the coroutine may still be
        // suspended.
        [](std::function<Platform::Task<void>()> run, Core::UI::SimpleUITask::Done finished) -> Platform::Task<void> {
            try {
                co_await run();
            } catch (const std::exception& e) {
                // A failed pass is logged and goes on to finished(), so the chain still ends and
                // the tutorial trigger still fires.
                Logger().error("The visual upgrades after the upgrades popup failed", e);
            }
            finished();
        }(apply, std::move(done))
                                                                      .Forget();
    }));
    return popup;
}

PopupOpener::Task PopupOpenerImpl::OpenMyHotelsScreen(bool isTutorial) {
    return Queue(Need(made.myHotelsScreen, "my hotels screen")(app(), isTutorial));
}

PopupOpener::Task PopupOpenerImpl::OpenAchievementBookPopup() {
    Core::App& application = app();
    // The click is reported before the maker is looked up, so it counts the request and not a
    // successful opening.
    if (application.stats)
        application.stats->OnClick(Core::Managers::Analytics::ButtonId::achievementsUserOpen, std::nullopt, 1);
    return Queue(Need(made.achievementBookPopup, "achievement book")(application));
}

PopupOpener::Task PopupOpenerImpl::OpenRateUsPopup() { return Queue(Need(made.rateUsPopup, "rate-us popup")(app())); }

PopupOpener::Task PopupOpenerImpl::OpenWardrobeScreen(std::optional<World::Hotel::Skins::SkinCharName> selectSkinTab) {
    return Queue(Need(made.wardrobeScreen, "wardrobe screen")(app(), selectSkinTab));
}

bool PopupOpenerImpl::MaybeBankPopup(const std::string& uiContext, const std::function<void(Task)>& openPopupFn,
                                     bool isShowGoldenTicket) {
    // Without payments nothing is built and the caller's function is not called; false tells the
    // caller so.
    if (!Core::Managers::Platform::hasPayments) return false;
    Task bank = Need(made.bankPopup, "bank")(app(), uiContext, isShowGoldenTicket);
    // The task is not queued here, so opening it is up to this function. The result is true even
    // when no function was given, meaning that the task was made.
    if (openPopupFn) openPopupFn(bank);
    return true;
}

}  // namespace Core::AppModule

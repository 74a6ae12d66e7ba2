/*
 * Runs the shell's main controller: one component on a scene object that outlives scene loads and
 * reaches the application through a proxy. StartApp binds the event listeners once and sets up the
 * loaded hotel; later hotels arrive through the loading started and finished events, which drop
 * the old hotel and view and run the same set-up again. The current hotel, its view and the last
 * prepared scene root are kept as scene references, so code that uses them checks for null first.
 * Level calls pass to the level flow made in Awake, which must have run before any of them.
 * Dispose ends a running level before it destroys the object.
 */
#include "shell/main/MainImpl.h"

#include "shell/main/AdmPanelOpener.h"
#include "shell/main/HudHooksInstaller.h"

#include <exception>
#include <utility>

#include "common/App.h"
#include "common/TutorialModule.h"
#include "common/AppProxy.h"
#include "common/AppRoutines.h"
#include "common/AppSignals.h"
#include "common/PopupOpener.h"
#include "data/player/Player.h"
#include "data/player/hotels/PlayerHotel.h"
#include "data/tables/Upgrade.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/engine/Interacts.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/events/GameEvents.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/Extensions.h"
#include "level/runtime/start/LevelAssets.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/Waits.h"
#include "platform/container/LifetimeScope.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/TemplateReadAhead.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/HotelCommands.h"
#include "scene/HotelSceneLoader.h"
#include "scene/audio/Sounds.h"
#include "scene/camera/HotelCamera.h"
#include "scene/characters/GuestObj.h"
#include "scene/characters/HeroObj.h"
#include "scene/hotels/HotelObj.h"
#include "services/analytics/StatsModule.h"
#include "services/purchasing/PayController.h"
#include "shell/AppFlags.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/framework/tabs/TaskManagerListener.h"
#include "ui/framework/tasks/UIOptions.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tooltips/ItemRewardIcon.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/bank/BankPopup.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/level/NoLivesPopup.h"
#include "ui/popups/level/StartLevelPopup.h"
#include "ui/popups/achievements/AchievementBookPopup.h"
#include "ui/popups/daily/DailyBonusPopup.h"
#include "ui/popups/settings/SettingsPopup.h"
#include "ui/popups/upgrades/UpgradePopup.h"
#include "ui/popups/upgrades/UpgradePopupItemBtn.h"
#include "ui/screens/hotels/MyHotelsScreen.h"
#include "ui/screens/HotelGameScreen.h"
#include "ui/screens/HotelViewScreen.h"

namespace Core {

using AppModule::Routines::AppRoutinesContext;
using Core::Utils::Engine::InteractContext;
using Core::Utils::Engine::Interacts;
using Managers::Audio::Sounds;
using Model::GameEvents::GameEventHandler;
using Model::GameEvents::GameEvents;
using Model::GameEvents::Events::ApplicationFocusEvent;
using Model::GameEvents::Events::CharacterSayEvent;
using Model::GameEvents::Events::HotelSceneLoadingFinishedEvent;
using Model::GameEvents::Events::HotelSceneLoadingStartedEvent;
using Model::GameEvents::Events::HotelSceneSwitchContext;
using Model::GameEvents::Events::TutorialActionEvent;

namespace {

// The lessons' actions this controller performs.
constexpr auto openStartLevelPopupAction = Core::AppModule::Tutorial::TutorialActionId(90);
// OnTutorialAction compares incoming ids with this one and the one above; an action with any other
// id passes through it without effect.
constexpr auto setCamHotelViewAction = Core::AppModule::Tutorial::TutorialActionId(95);

constexpr float introSeconds = 0.8f;
// Paired with the next constant around the upgrade delivery: 1.0 s before and 0.5 s after, so
// ApplyVisualHotelUpgrades spends 1.5 s on waits besides the camera move and the delivery itself.
constexpr float upgradesBeforeEffectsSeconds = 1.0f;
constexpr float upgradesAfterEffectsSeconds = 0.5f;

// First of two translations of a switch's reason. achievementInspect stays itself and every other
// value becomes playerSwitch; when the load ends, OnHotelSceneLoadingFinished turns the result
// into the routines' context. A new reason that needs its own routines has to be added in both
// places.
HotelSceneSwitchContext SceneContextOf(SwitchHotelContext context) {
    return context == SwitchHotelContext::achievementInspect ? HotelSceneSwitchContext::achievementInspect
                                                             : HotelSceneSwitchContext::playerSwitch;
}

}  // namespace

const Core::Utils::Log& MainImpl::log() {
    static const Core::Utils::Log logger("Main");
    return logger;
}

// The scene object owns the controller, so the shared pointer must not delete it. Its deleter
// ignores the raw pointer and asks the scene reference instead, which is empty once the object is
// gone; only a living controller is disposed.
std::shared_ptr<MainImpl> MainImpl::CreateOnNewObject(Platform::LifetimeScope& scope) {
    Platform::GameObject* object = Platform::GameObject::Create("Main");
    MainImpl* controller = object->AddComponent<MainImpl>();
    controller->Inject(scope);
    Platform::Ref<MainImpl> held(controller);
    return std::shared_ptr<MainImpl>(controller, [held](MainImpl*) {
        if (MainImpl* living = held.Get()) living->Dispose();
    });
}

MainImpl::MainImpl() = default;
MainImpl::~MainImpl() {
    // The pointer is set only by StartApp, so a controller that was never started takes nothing
    // back.
    if (hudHooksFor) AppLifetime::RemoveHudHooks(*hudHooksFor);
}

void MainImpl::Inject(Platform::LifetimeScope& scope) {
    // The opener is the one dependency asked for with TryResolve: a scope without it can still
    // build the controller, so popupOpener has to be treated as possibly null.
    Init(scope.Resolve<AppLifetime::AppProxy>(), scope.Resolve<Core::UI::UITaskManager>(),
         scope.TryResolve<AppModule::PopupOpener>(), scope.Resolve<AppModule::AppSignals>());
}

void MainImpl::Init(std::shared_ptr<AppLifetime::AppProxy> proxy, std::shared_ptr<Core::UI::UITaskManager> taskManager,
                    std::shared_ptr<AppModule::PopupOpener> opener, std::shared_ptr<AppModule::AppSignals> signals) {
    appProxy = std::move(proxy);
    tasks = std::move(taskManager);
    popupOpener = std::move(opener);
    appSignals = std::move(signals);
    // Switching hotels loads another scene while this object is listening for the start and the
    // end of that load, so it has to survive the change.
    Platform::GameObject::DontDestroyOnLoad(&gameObject());
}

void MainImpl::Awake() { levelFlow = std::make_unique<AppLifetime::LevelFlow>(*this); }

// --- What the modules read

Platform::GameObject& MainImpl::sceneObject() const { return const_cast<MainImpl*>(this)->gameObject(); }

// Throws when there is no proxy or the proxy holds no application. Code that may run while the
// application is absent, such as the focus and pause handlers and the routine helpers, reads the
// proxy directly and skips its work instead.
Core::App& MainImpl::app() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    if (!held) throw Core::Utils::InvalidOperationError("Main: the application is not set");
    return *held;
}

Core::UI::UITaskManager& MainImpl::taskManager() const {
    if (!tasks) throw Core::Utils::InvalidOperationError("Main: no UI task manager");
    return *tasks;
}

View::Screen::HotelViewScreen* MainImpl::hotelViewScreen() const { return viewScreen.Get(); }
bool MainImpl::hasHotelViewScreen() const { return viewScreen.Get() != nullptr; }
// The level flow exists only from Awake on, so this getter and the next answer null before that as
// well as when no level is running.
View::Screen::HotelGameScreen* MainImpl::hotelGameScreen() const { return levelFlow ? levelFlow->hotelGameScreen() : nullptr; }
Model::Game::Game* MainImpl::game() const { return levelFlow ? levelFlow->game() : nullptr; }
World::Hotel::Hotels::HotelObj* MainImpl::hotel() const { return hotelRoot.Get(); }
bool MainImpl::hasHotel() const { return hotelRoot.Get() != nullptr; }

// Without a running level the answer is false. This is the level's own pause, separate from the
// application pause kept in the paused field.
bool MainImpl::pause() const {
    const Model::Game::Game* running = game();
    return running && running->pause();
}

Platform::GameObject& MainImpl::appModuleListenersHolder() const { return sceneObject(); }

// --- The start

Platform::Task<void> MainImpl::StartApp(std::function<void()> hideLoadingScreen) {
    // Input stays off while the hotel is half built. Each Disable is matched by one Enable on both
    // ways out, the normal one and the catch below; an added early return would have to keep that
    // pairing.
    Interacts::Disable(InteractContext::global);
    hudHooksFor = &app();
    // Installed before InitHotel, because that builds the hotel view whose buttons use these
    // hooks.
    AppLifetime::InstallHudHooks(*hudHooksFor);
    admPanelKey = AppLifetime::ListenForAdmPanelKey(app());
    try {
        BindListeners();
        InitHotel();
    } catch (...) {
        // A hotel that cannot be set up must not leave the player without input.
        Interacts::Enable(InteractContext::global);
        // Thrown on to the caller, so the loading screen callback, the intro and the routines do
        // not run for a failed start. The start may be tried again: the listeners are not bound
        // twice and a root already prepared is not prepared again.
        throw;
    }
    Interacts::Enable(InteractContext::global);
    Core::App& application = app();
    if (application.stats) application.stats->OnLoaded();
    if (hideLoadingScreen) hideLoadingScreen();
    // Waits for the intro to end before the routines start, so on a first run nothing from them
    // appears over it. On other runs the routines start at once.
    if (IsFirstRun()) co_await HotelIntroAnim();
    RunRoutines(AppRoutinesContext::appStarted);
    // The store starts with the app: a payment a stop interrupted is delivered again now,
    // not once a selling screen opens.
    if (application.payController) application.payController->TryInitialize();
}

void MainImpl::BindListeners() {
    // A second StartApp would otherwise add every handler again, and one loaded scene would then
    // set up its hotel twice.
    if (listenersBound) return;
    listenersBound = true;
    Platform::GameObject& holder = gameObject();
    GameEventHandler::AddTo<HotelSceneLoadingStartedEvent>(
        holder, [this](const HotelSceneLoadingStartedEvent&) { OnHotelSceneLoadingStarted(); });
    GameEventHandler::AddTo<HotelSceneLoadingFinishedEvent>(
        holder, [this](const HotelSceneLoadingFinishedEvent& event) { OnHotelSceneLoadingFinished(event.context); });
    GameEventHandler::AddTo<CharacterSayEvent>(holder, [this](const CharacterSayEvent& event) { OnCharacterSay(event); });
    TutorialActionEvent::AddHandler(holder, [this](const TutorialActionEvent& event) { OnTutorialAction(event); });
    View::Components::OffScreen::TaskManagerListener::StartListeningChanges(
        holder, taskManager(),
        [this](bool isEndQueue, std::shared_ptr<Core::UI::UIOptions> options) { OnTaskQueueChanged(isEndQueue, options); });
}

// A missing tutorial module counts as not the first run, so the intro is skipped.
bool MainImpl::IsFirstRun() const {
    // The first run is the tutorial's: its first lesson follows the intro.
    return app().tutorialModule && app().tutorialModule->isFirstRun();
}

// Derives three flags from the task now shown. An ended queue shows everything, whatever the
// options say. A pane's deactivate option counts only when the task also hides the UI group: with
// hideUIGroup and deactivateGemsPane set and deactivateCoinsPane clear, visible is false, the gems
// pane is hidden, the coins pane stays and the task manager flag is false. With hideUIGroup clear,
// all three are true.
void MainImpl::OnTaskQueueChanged(bool isEndQueue, const std::shared_ptr<Core::UI::UIOptions>& options) {
    // The queue may report a change without options; defaults then stand in, so the lines below
    // need no null checks.
    const Core::UI::UIOptions shown = options ? *options : Core::UI::UIOptions{};
    const bool visible = isEndQueue || !shown.hideUIGroup;
    auto& flags = *app().appFlags;
    // Notifies even when the value is unchanged, so subscribers hear of every queue change and
    // must bear repeats.
    flags.uiVisibleGemsPane.SetValueAndForceNotify(visible || !shown.deactivateGemsPane);
    flags.uiVisibleCoinsPane.SetValueAndForceNotify(visible || !shown.deactivateCoinsPane);
    flags.uiVisibleForTaskManager.SetValueAndForceNotify(visible);
}

// --- Hotels

void MainImpl::InitHotel() {
    // Sets up whichever hotel the scene holds, for the first start and for each finished load
    // alike. The order matters: the root is stored first because the view's opening reads it, the
    // current hotel is recorded before Prepare reads that hotel's tiers, and the ready signal goes
    // out last, when root, characters and view all exist.
    auto& root = World::Hotel::Hotels::HotelObj::GetHotel();
    hotelRoot = &root;
    Core::App& application = app();
    Core::Commands::Main::SetCurrentHotelCommand setCurrent(root.id());
    application.commands->ExecuteOrFail(setCurrent);
    // A start tried again on the same scene (after the error popup), or one whose hotel
    // was set up ahead, finds it prepared.
    Prepare(root);
    OpenHotelViewScreen();
    // Periodic updates left from the previous hotel end here. Both callers run the routines again
    // after InitHotel returns, so stopping them later would cut off the new ones.
    StopPeriodicRoutines();
    if (root.cam) root.cam->SetGameMode(false);
    if (appSignals && appSignals->onHotelReady.HasSubscribers()) appSignals->onHotelReady.Invoke();
}

// Does the heavy scene work ahead of the start, without opening the view or recording the current
// hotel. It acts only if the scene's hotel is the player's current one, since Prepare takes the
// tiers from the current hotel: with hotel 2 loaded and hotel 1 current, it returns and leaves the
// work to InitHotel.
void MainImpl::PrepareHotel() {
    auto* root = Platform::SceneManager::FindObjectOfType<World::Hotel::Hotels::HotelObj>();
    const Model::Players::Player* player = app().player();
    if (!root || !player || root->id() != player->progress.hotels.currentHotelId) return;
    Interacts::Disable(InteractContext::global);
    try {
        Prepare(*root);
    } catch (...) {
        // Input comes back on before the error leaves, as in StartApp. The root is not marked as
        // prepared, so InitHotel will try it again in full.
        Interacts::Enable(InteractContext::global);
        throw;
    }
    Interacts::Enable(InteractContext::global);
}

void MainImpl::Prepare(World::Hotel::Hotels::HotelObj& root) {
    // Makes the call harmless for a root that is already done; without it a second pass would
    // spawn the main characters again.
    if (preparedRoot == &root) return;
    Core::App& application = app();
    root.InitHotel();
    root.SetTiers(application.player()->progress.hotels.GetCurrentPlayerHotel().GetVisualUpgrades());
    root.SpawnMainChars(application);
    // Marked last on purpose: if any step above throws, the root still counts as unprepared.
    preparedRoot = &root;
}

// Also called through the LevelFlowHost interface, so a view may still be open; it is closed first
// and there is never more than one held here.
void MainImpl::OpenHotelViewScreen() {
    CloseHotelViewScreen();
    View::Popups::RegisterSystemPopups();  // the screens' kinds with the popups'
    viewScreen = &View::Screen::HotelViewScreen::Create(*this);
    // The popups the hotel view opens (the bank, the level's start, the settings, the
    // upgrades, my hotels, no lives, the daily bonus, the achievement book) and the
    // hotel's next level open without reading their templates or decoding their atlas
    // pages in their first frames: read a little each frame from the view's first
    // ones, the bank's and the level's start first, their pages decoded aside.
    {
        using namespace View::Popups;
        using Bank::BankPopup;
        std::vector<std::string> popups;
        for (std::string_view path :
             {std::string_view(Core::UI::Pref::PopupWrapper::useTemplate.path), std::string_view(BankPopup::useTemplate.path),
              std::string_view(BankPopup::bigSlotTemplate), std::string_view(BankPopup::smallSlotTemplate),
              std::string_view(BankPopup::doubleSlotTemplate), std::string_view(BankPopup::moreBtnSlotsTemplate),
              std::string_view(View::Components::ItemRewardIcon::templatePath), StartLevelPopup::useTemplate.path,
              StartLevelPopup::useTemplate.optionalPaths})
            popups.emplace_back(path);
        Platform::TemplateReadAhead::Queue(popups);
        // Placed between the two batches, so the next level's assets are queued ahead of the less
        // urgent popups. With no hotel loaded this step is skipped and the popups are still read.
        if (auto* root = hotelRoot.Get()) Model::Game::LevelAssets::ReadAhead(*root);
        popups.clear();
        for (std::string_view path :
             {Settings::SettingsPopup::useTemplate.path, UpgradePopup::useTemplate.path,
              View::Components::UpgradePopup::UpgradePopupItemBtn::useTemplate.path,
              View::Screen::MyHotels::MyHotelsScreen::useTemplate.path, NoLivesPopup::useTemplate.path,
              Daily::DailyBonusPopup::useTemplate.path, AchievementBook::AchievementBookPopup::useTemplate.path})
            popups.emplace_back(path);
        Platform::TemplateReadAhead::Queue(popups);
    }
    // The hotel's own loop has to be set before the switch to the main theme on the next line, so
    // the theme that starts is this hotel's.
    if (auto* root = hotelRoot.Get()) Sounds::UpdateMainTheme(root->hotelMusicLoop);
    Sounds::SwitchMusic(Sounds::MusicTheme::mainTheme);
}

void MainImpl::CloseHotelViewScreen() {
    if (auto* screen = viewScreen.Get()) Platform::GameObject::Destroy(&screen->gameObject());
    // Cleared at once, so hasHotelViewScreen answers false from here on, whenever the object
    // itself goes. With no view open the whole method does nothing.
    viewScreen = nullptr;
}

// Only asks for the load. The old view's removal and the new hotel's set-up happen in the two
// loading handlers below, reached through events and not through this task.
Platform::Task<void> MainImpl::SwitchHotel(int32_t hotelId, SwitchHotelContext context) {
    // Busy: the load is refused and this ends cancelled, so no caller waits for ever.
    co_await World::HotelSceneLoader::LoadHotelById(hotelId, SceneContextOf(context));
}

void MainImpl::OnHotelSceneLoadingStarted() {
    // From here until InitHotel stores the new root, hotel() is null: speech and camera actions
    // are dropped and CreateHotelSequence throws.
    hotelRoot = nullptr;
    CloseHotelViewScreen();
}

void MainImpl::OnHotelSceneLoadingFinished(HotelSceneSwitchContext context) {
    try {
        InitHotel();
    } catch (const std::exception& e) {
        // Inside the loader's announcement: the player sees the error instead of a hotel without its view.
        log().error("The hotel could not be set up", e);
        // The error ends here, so it does not reach the loader; the return below also keeps the
        // routines from running on a hotel that is not set up.
        View::Popups::ErrorPopup::Open({});
        return;
    }
    // Second translation of the switch's reason: achievementInspect leads to
    // achievementInspectPressed and everything else to playerSwitchHotel.
    RunRoutines(context == HotelSceneSwitchContext::achievementInspect ? AppRoutinesContext::achievementInspectPressed
                                                                      : AppRoutinesContext::playerSwitchHotel);
}

// The camera and the view are each optional; a missing one skips its own step and the 0.8 s wait
// is still taken.
Platform::Task<void> MainImpl::HotelIntroAnim() {
    if (auto* root = hotelRoot.Get(); root && root->cam) root->cam->SetInteractive(false);
    if (auto* screen = viewScreen.Get()) screen->gameObject().SetActive(false);
    co_await Platform::Delay(introSeconds);
}

Platform::Task<void> MainImpl::ApplyVisualHotelUpgrades(const Model::Director::Upgrades::ActiveUpgrades& upgrades) {
    // The ids are copied out before the first wait, so nothing after a suspension reads the
    // caller's upgrades reference.
    std::vector<Model::Director::Upgrades::UpgradeId> ids;
    for (const auto& row : upgrades.GetUpgrades()) ids.push_back(row.id);
    // A scene reference and not a raw pointer, because the hotel may be unloaded during any of the
    // waits below. It must exist at the call, or this throws; if it goes later, the task ends
    // quietly.
    Platform::Ref<World::Hotel::Hotels::HotelObj> root = hotelRoot;
    if (!root) throw Core::Utils::InvalidOperationError("ApplyVisualHotelUpgrades: no hotel");
    if (root->cam) co_await root->cam->SetGameModeAnim(true, false);
    co_await Platform::Delay(upgradesBeforeEffectsSeconds);
    // Covers both waits above, the camera move and the delay. The check has to be repeated after
    // each further wait before the root is used.
    if (!root) co_return;
    // The player's whole set of active upgrades is passed together with the ids from the argument,
    // which name the ones this call is about.
    co_await root->AnimateUpgradesDelivery(app().player()->progress.hotels.GetCurrentPlayerHotel().GetActiveUpgrades(),
                                           std::move(ids));
    co_await Platform::Delay(upgradesAfterEffectsSeconds);
    if (!root) co_return;
    if (root->cam) root->cam->ResetGameMode();
    // Reached only when the hotel outlived the whole sequence, so a lesson waiting for this
    // trigger does not go on after an interrupted one.
    Model::GameEvents::Events::TutorialTriggerEvent::Fire(Core::AppModule::Tutorial::TutorialTriggerId(24));
}

// --- Routines

void MainImpl::RunRoutines(AppRoutinesContext context) {
    // Asks the proxy instead of app(), so a missing application or missing routines means nothing
    // to run and not an exception. The task is not awaited: callers go on while the routines are
    // still working.
    const Core::App* application = appProxy ? appProxy->app() : nullptr;
    if (!application || !application->appRoutines) return;
    application->appRoutines->RunHotelViewRoutines(context).Forget();
}

void MainImpl::StopPeriodicRoutines() {
    const Core::App* application = appProxy ? appProxy->app() : nullptr;
    if (application && application->appRoutines) application->appRoutines->StopPeriodicallyUpdate();
}

// --- Tutorial events

void MainImpl::OnCharacterSay(const CharacterSayEvent& event) {
    // Speech that arrives between two hotels, or for a character who is not there, is dropped and
    // not kept for later.
    World::Hotel::Hotels::HotelObj* root = hotelRoot.Get();
    if (!root) return;
    using Character = CharacterSayEvent::Character;
    switch (event.character) {
        case Character::zidudi:
            if (auto* zidudi = root->zidudi()) zidudi->PlaySayCloudAnim(event.message, event.duration);
            break;
        case Character::zev:
            if (auto* zev = root->zev()) zev->PlaySayCloudAnim(event.message, event.duration);
            break;
        case Character::guest:
            // The guest is looked up in the scene at each line of speech, while the other two come
            // from the hotel root.
            if (auto* guest = Platform::SceneManager::FindObjectOfType<World::Hotel::Characters::GuestObj>())
                guest->PlaySayCloudAnim(event.message, event.duration);
            break;
    }
}

void MainImpl::OnTutorialAction(const TutorialActionEvent& event) {
    if (event.actionId == setCamHotelViewAction) {
        // The camera move is not awaited, and its cancellation is ignored because another move or
        // a scene change may cut it short.
        if (auto* root = hotelRoot.Get(); root && root->cam)
            root->cam->SetGameModeAnim(false, false).Forget(Platform::CancelReport::ignore);
    } else if (event.actionId == openStartLevelPopupAction) {
        ShowStartLevelPopup(View::Popups::StartLevelCause::tutorial, {}, false);
    }
}

// --- Frames, focus and pause

void MainImpl::Update() {
    // Passes each frame on to the modules that subscribed to onAppModuleUpdate; they need no scene
    // component of their own.
    if (appModuleUpdate.HasSubscribers()) appModuleUpdate.Invoke();
}

void MainImpl::OnApplicationFocus(bool hasFocus) {
    // Stored before the event and the statistics call, so a handler that reads appFocus already
    // sees the new value. Focus and pause are reported separately, and each statistics call passes
    // both flags, the other one being the last value received.
    focused = hasFocus;
    GameEvents<ApplicationFocusEvent>::Fire(ApplicationFocusEvent(hasFocus));
    const Core::App* application = appProxy ? appProxy->app() : nullptr;
    if (application && application->stats) application->stats->OnAppFocus(focused, paused);
    // Without the focus every scaled wait and tween stands still, the level's time too.
    Platform::Time::SetTimeScale(hasFocus ? 1.0f : 0.0f);
}

void MainImpl::OnApplicationPause(bool isPaused) {
    paused = isPaused;
    const Core::App* application = appProxy ? appProxy->app() : nullptr;
    if (application && application->stats) application->stats->OnAppPause(focused, paused);
}

// --- Sequences and waits

Platform::Sequence MainImpl::CreateSequence() { return Core::Utils::Engine::TweenKeeper::Sequence(gameObject()); }

// Tied to the hotel's object, where CreateSequence ties to the controller's, which outlives
// hotels. Tweens on hotel things belong here; calling it between two hotels throws.
Platform::Sequence MainImpl::CreateHotelSequence() {
    World::Hotel::Hotels::HotelObj* root = hotelRoot.Get();
    if (!root) throw Core::Utils::InvalidOperationError("CreateHotelSequence: no hotel");
    return Core::Utils::Engine::TweenKeeper::Sequence(root->gameObject());
}

// The clock is chosen once, at the start: with a level running the wait goes through that game,
// otherwise through a plain delay. A level that starts during a plain delay does not take the wait
// over.
Platform::Task<void> MainImpl::WaitForSecondsTask(float seconds) {
    if (Model::Game::Game* running = game()) co_await Model::Game::GameExtensions::WaitForSecondsTask(*running, seconds);
    else co_await Platform::Delay(seconds);
}

// --- The end

void MainImpl::RestartApp() {
    // Popup wrappers are removed before the quit is asked for. Nothing here loads a scene or
    // starts the application again.
    for (auto* wrapper : Platform::SceneManager::FindObjectsOfType<Core::UI::Pref::PopupWrapper>(true))
        Platform::GameObject::Destroy(&wrapper->gameObject());
    View::Popups::AppQuit::Quit();
}

void MainImpl::Dispose() {
    // Lets Dispose be called directly and again by the shared pointer's deleter without destroying
    // the level or the object twice.
    if (disposed) return;
    disposed = true;
    // Comes before the object's destruction, because the level flow belongs to this component and
    // works through it as its host.
    if (levelFlow) levelFlow->DestroyGame();
    Platform::GameObject::Destroy(&gameObject());
}

// --- The level road

void MainImpl::StartButtonClicked() { levelFlow->StartButtonClicked(); }
View::Popups::StartLevelPopup& MainImpl::CreateStartLevelPopup(View::Popups::StartLevelCause cause,
                                                               std::function<void()> onCancel, bool openAfterLose) {
    return levelFlow->CreateStartLevelPopup(cause, std::move(onCancel), openAfterLose);
}
void MainImpl::ShowStartLevelPopup(View::Popups::StartLevelCause cause, std::function<void()> onCancel,
                                   bool openAfterLose) {
    levelFlow->ShowStartLevelPopup(cause, std::move(onCancel), openAfterLose);
}
Platform::Task<void> MainImpl::StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters> boosters) {
    return levelFlow->StartCurrentLevelWithEvent(std::move(boosters));
}
Platform::Task<void> MainImpl::StartPlayerLevel(PlayerLevelStart start) { return levelFlow->StartPlayerLevel(std::move(start)); }
Platform::Task<void> MainImpl::StartPlayerLevel2(PlayerLevelStart start,
                                                 std::optional<Model::Level::CustomLevelStart> overrideStart) {
    return levelFlow->StartPlayerLevel2(std::move(start), std::move(overrideStart));
}
void MainImpl::ShowStartCustomLevelPopup(const Model::Level::CustomLevelStart& start) {
    levelFlow->ShowStartCustomLevelPopup(start);
}
Platform::Task<void> MainImpl::StartCustomLevel(Model::Level::CustomLevelStart start) {
    return levelFlow->StartCustomLevel(std::move(start));
}
void MainImpl::AskExitLevel() { levelFlow->AskExitLevel(); }
void MainImpl::LevelWin() { levelFlow->LevelWin(); }
void MainImpl::LevelLoseButMayRecover() { levelFlow->LevelLoseButMayRecover(); }
void MainImpl::ScenarioCreationFailed() { levelFlow->ScenarioCreationFailed(); }
Platform::Task<void> MainImpl::AdmFinishLevelAndExitToViewScreen() { return levelFlow->AdmFinishLevelAndExitToViewScreen(); }

}  // namespace Core

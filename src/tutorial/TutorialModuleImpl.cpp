/*
 * Turns bus events and direct calls into at most one running lesson, held in executor. A start
 * trigger goes through TryStartTutorial, which picks an available entry of lessonsMeta, to
 * StartLesson, which builds the executor; step triggers and frame updates are then handed to that
 * executor. It reports back through the OnLesson methods with its generation number, and a report
 * is dropped unless the number is that of the running lesson. A finished lesson is recorded and
 * followed by its post actions, while StopLesson ends one without either. Events and updates
 * arrive only after HookUp has run.
 */
#include "tutorial/TutorialModuleImpl.h"

#include <stdexcept>

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "common/Main.h"
#include "common/PopupOpener.h"
#include "common/TutorAppFlags.h"
#include "data/player/Player.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/log/Log.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/GameObject.h"
#include "progress/commands/CommandsModule.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/LessonsMeta.h"
#include "tutorial/TutorialLessonCompleteCommand.h"
#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial {
namespace {

using Model::GameEvents::GameEventHandler;
using Model::GameEvents::Events::TutorialActionEvent;
using Model::GameEvents::Events::TutorialStartTriggerEvent;
using Model::GameEvents::Events::TutorialTriggerEvent;

const Core::Utils::Log& tutorialModuleImplLog() {
    static const Core::Utils::Log logger("TutorialModuleImpl");
    return logger;
}

// The informational lines of the event handlers are the executor's.
const Core::Utils::Log& executorLog() {
    static const Core::Utils::Log logger("LessonExecutor");
    return logger;
}

template <class E>
std::string NameOf(E value) {
    // A value without a name is logged as its number, so the log line never has a gap where the id
    // belongs.
    const std::string_view name = Core::Utils::EnumName(value);
    return name.empty() ? std::to_string(static_cast<int32_t>(value)) : std::string(name);
}

}  // namespace

// The handlers are held as Refs because they live on the main controller's holder object and may
// already be gone when Dispose goes through them.
struct TutorialModuleImpl::Hooks {
    Platform::Subscription mainReady;
    Platform::Subscription update;
    std::vector<Platform::Ref<GameEventHandler>> handlers;
};

// Missing flags or lessonsMeta are replaced by fresh ones, so the other methods use both without a
// check. A missing overlay is kept as null and is refused only when a lesson starts.
TutorialModuleImpl::TutorialModuleImpl(std::shared_ptr<Core::AppLifetime::AppProxy> proxy,
                                       std::shared_ptr<AppSignals> signals, std::shared_ptr<TutorAppFlags> tutorFlags,
                                       std::shared_ptr<LessonsMeta> meta, std::shared_ptr<LessonOverlay> lessonOverlay)
    : appProxy(std::move(proxy)),
      flags(tutorFlags ? std::move(tutorFlags) : std::make_shared<TutorAppFlags>()),
      lessonsMeta(meta ? std::move(meta) : std::make_shared<LessonsMeta>()),
      overlay(std::move(lessonOverlay)),
      hooks(std::make_unique<Hooks>()) {
    auto& h = flags->hooks;
    // The flags are shared and can outlive this module, so their hooks hold the proxy weakly and
    // never capture this. Once the proxy, the application record or the player is gone, holdSync
    // reads false and setHoldSync does nothing.
    auto weakProxy = std::weak_ptr<Core::AppLifetime::AppProxy>(appProxy);
    h.holdSync = [weakProxy] {
        auto p = weakProxy.lock();
        const Core::App* a = p ? p->app() : nullptr;
        return a && a->player() && a->player()->holdSync;
    };
    h.setHoldSync = [weakProxy](bool value) {
        auto p = weakProxy.lock();
        const Core::App* a = p ? p->app() : nullptr;
        if (a && a->player()) a->player()->SetHoldSyncFlag(value);
    };
    h.clearInputGating = [] { Core::Utils::Engine::Interacts::Clear(); };
    h.tutorialItemAdded = [](Model::Players::PlayerItemId item) {
        Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialItemAddedEvent>::Fire(
            Model::GameEvents::Events::TutorialItemAddedEvent(item));
    };
    if (signals)
        hooks->mainReady = signals->onAppMainReady.Subscribe([this](Core::Main* main) {
            if (main) HookUp(*main);
        });
}

TutorialModuleImpl::~TutorialModuleImpl() { Dispose(); }

// Throws rather than returning null, so a caller outside a try block needs the application record
// to be set. isFirstRun can be asked earlier, and therefore reads the proxy itself.
Core::App& TutorialModuleImpl::app() const {
    Core::App* a = appProxy ? appProxy->app() : nullptr;
    if (!a) throw std::logic_error("The tutorial runs only once the application record is set");
    return *a;
}

void TutorialModuleImpl::HookUp(Core::Main& main) {
    Platform::GameObject& holder = main.appModuleListenersHolder();
    hooks->handlers.clear();
    hooks->handlers.emplace_back(
        TutorialActionEvent::AddHandler(holder, [this](const TutorialActionEvent& e) { OnTutorialActionEvent(e); }));
    hooks->handlers.emplace_back(GameEventHandler::AddTo<TutorialTriggerEvent>(
        holder, [this](const TutorialTriggerEvent& e) { OnTutorialTriggerEvent(e); }));
    hooks->handlers.emplace_back(GameEventHandler::AddTo<TutorialStartTriggerEvent>(
        holder, [this](const TutorialStartTriggerEvent& e) { OnTutorialStartTriggerEvent(e); }));
    hooks->update = main.onAppModuleUpdate().Subscribe([this] { OnAppModuleUpdate(); });
}

// The list is emptied after the handlers are destroyed, so a second call, such as the destructor's
// after an explicit Dispose, finds nothing left to destroy. With isEnabled false, TryStartTutorial
// and IsLessonAvailable refuse from then on.
void TutorialModuleImpl::Dispose() {
    if (!hooks) return;
    for (auto& handler : hooks->handlers)
        if (GameEventHandler* live = handler.Get()) Platform::GameObject::Destroy(live);
    hooks->handlers.clear();
    isEnabled = false;
}

bool TutorialModuleImpl::autoStartEnabled() const {
    // A preference that was never stored counts as on, because the default is 1; a stored value
    // other than 1 counts as off.
    return Platform::PlayerPrefs::GetInt(autoStartEnabledKey, 1) == 1;
}

void TutorialModuleImpl::setAutoStartEnabled(bool value) {
    Platform::PlayerPrefs::SetInt(autoStartEnabledKey, value ? 1 : 0);
    Platform::PlayerPrefs::Save();
}

LessonId TutorialModuleImpl::currentLessonId() const {
    return executor ? executor->lesson()->lessonId : LessonId::none;
}

std::optional<LessonStartTriggerEvent> TutorialModuleImpl::currentLessonStartTrigger() const {
    if (!executor) return std::nullopt;
    // lessonContext is read without a check here and in OnLessonFinished, so a lesson that runs
    // must carry one.
    return executor->lesson()->lessonContext->startTriggerEvent;
}

// True only while the current hotel stands at exactly {1, 1}; at {1, 2} it is already false. A
// missing application record or player, a disabled module, auto start switched off, or a current
// hotel id without a record also give false.
bool TutorialModuleImpl::isFirstRun() const {
    const Core::App* a = appProxy ? appProxy->app() : nullptr;
    const auto* player = a ? a->player() : nullptr;
    if (!player || !isEnabled || !autoStartEnabled()) return false;
    const auto& hotels = player->progress.hotels;
    if (!hotels.HasHotelId(hotels.currentHotelId)) return false;
    return hotels.GetCurrentPlayerHotel().levelCond() == Model::GameData::LevelCond{1, 1};
}

bool TutorialModuleImpl::useCinematicCamera() const {
    if (isFirstRun()) return true;
    // The switch may never have been assigned, and calling an empty std::function throws, so it is
    // tested before the call.
    return cinematicCameraForNextLevel && cinematicCameraForNextLevel();
}

bool TutorialModuleImpl::IsLessonAvailable(LessonId lessonId, LessonStartTriggerEvent trigger) const {
    // These two checks come first so that app(), which throws without an application record, is
    // reached only for a lesson that can be created.
    if (!isEnabled || !lessonsMeta->CanCreate(lessonId)) return false;
    return lessonsMeta->IsLessonAvailable(app(), lessonId, trigger);
}

// The entries are tried in the order of metas(), and the first available one wins, so that order
// is the priority between lessons sharing a trigger. A running lesson is never interrupted from
// here, unlike in a direct StartLesson call.
bool TutorialModuleImpl::TryStartTutorial(LessonStartTriggerEvent trigger, std::shared_ptr<const LessonStartContext> ctx) {
    if (!isEnabled || isBusy() || !autoStartEnabled()) return false;
    for (const auto& entry : lessonsMeta->metas()) {
        if (!IsLessonAvailable(entry.lessonId, trigger)) continue;
        if (!ctx) ctx = std::make_shared<const LessonStartContext>(trigger);
        StartLesson(entry.lessonId, std::move(ctx));
        // StartLesson catches its own errors and leaves the module idle, so success is read from
        // isBusy(). After such a failure no further entry is tried.
        return isBusy();
    }
    return false;
}

// Creation and AdmSetup run outside the try block of the other StartLesson, so their exceptions
// reach the caller. AdmSetup has to come before the start, since the lesson may begin acting at
// once.
void TutorialModuleImpl::StartLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> ctx) {
    auto lesson = lessonsMeta->CreateTutorialLessonById(lessonId, ctx);
    if (ctx && ctx->useAdmSetup) lesson->AdmSetup(app());
    StartLesson(std::move(lesson));
}

// Makes the same lookup as AdmStartCustomLevelLesson, by the player's current hotel and the level
// number, so true means that call will find a factory as long as the hotel stays the same.
bool TutorialModuleImpl::AdmHasCustomLevelLesson(int32_t levelNum) const {
    const auto* player = app().player();
    if (!player) return false;
    return static_cast<bool>(
        lessonsMeta->CustomLevelLessonFactoryByLevel(player->progress.hotels.currentHotelId, levelNum));
}

void TutorialModuleImpl::AdmStartCustomLevelLesson(int32_t levelNum,
                                                   std::shared_ptr<const Model::Level::CustomLevelStart> start) {
    const auto* player = app().player();
    auto factory = player ? lessonsMeta->CustomLevelLessonFactoryByLevel(player->progress.hotels.currentHotelId, levelNum)
                          : nullptr;
    // A missing player and a level without a lesson both arrive here as an empty factory and throw
    // the same error.
    if (!factory)
        throw std::runtime_error(fmt::format("Unknown custom level lesson for level {0}", levelNum));
    auto lesson = factory(std::move(start));
    lesson->AdmSetup(app());
    StartLesson(std::move(lesson));
}

// Replaces whatever lesson is running. Errors are logged and not passed on, so callers learn the
// outcome from isBusy(). On an error the lesson is stopped only if the executor still belongs to
// it, which spares another lesson started in the meantime.
void TutorialModuleImpl::StartLesson(std::shared_ptr<Lessons::TutorialLesson> lesson) {
    try {
        if (executor) {
            // The name is logged before StopLesson, because currentLessonId() gives none once the
            // executor is gone.
            tutorialModuleImplLog().warn(fmt::format("Interrupting another active lesson: {0}.", NameOf(currentLessonId())));
            StopLesson();
        }
        const LessonId predecessor = lessonsMeta->GetLastCompletedLessonId(lesson->lessonId);
        const auto* player = app().player();
        // A mismatch only warns and the lesson still starts. The test is for equality, so with a
        // required predecessor of 880 a player at 890 gets the warning as well as one at 870.
        if (auto condition = lessonsMeta->GetCondition(lesson->lessonId);
            condition && condition->lastCompletedLessonId && player &&
            static_cast<int32_t>(predecessor) != player->tutorial.lastCompletedLessonId)
            tutorialModuleImplLog().warn(fmt::format("Starting lesson: {0} with requested {1} lesson uncompleted!", NameOf(lesson->lessonId),
                                   NameOf(predecessor)));
        tutorialModuleImplLog().info(fmt::format("Start lesson: {0}.", NameOf(lesson->lessonId)));
        if (!overlay) throw std::logic_error("The tutorial has no overlay to show its lessons on");
        // The number is raised before use, so the first executor gets 1 and each later one a new
        // value; a late report from executor 4 cannot end lesson 5. The executor is in place
        // before the pre-start event, so listeners already see the module busy.
        executor = std::make_shared<LessonExecutor>(app(), lesson, static_cast<LessonHost&>(*this), *overlay, *flags, ++generation);
        Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialLessonPreStartEvent>::Fire(
            Model::GameEvents::Events::TutorialLessonPreStartEvent(lesson));
        // The flags are reset after the pre-start event and before Start, so the lesson begins
        // from the defaults and what it sets in Start is kept.
        flags->SetDefaultFlags();
        executor->Start();
    } catch (const std::exception& error) {
        tutorialModuleImplLog().error("StartLesson error: ", error);
        // A lesson that could not start leaves neither the module busy nor the game held.
        if (executor && executor->lesson() == lesson) StopLesson();
    }
}

// The executor is taken out of the member before Stop runs, so a call back into the module
// meanwhile finds it idle and cannot stop the lesson twice. The local pointer keeps it alive until
// its lesson has been ended. An error in Stop is logged, and the flags are still reset and the
// lesson still ended.
void TutorialModuleImpl::StopLesson() {
    if (!executor) return;
    auto stopped = std::move(executor);
    executor = nullptr;
    try {
        stopped->Stop();
    } catch (const std::exception& error) {
        tutorialModuleImplLog().error("StopLesson error: ", error);
    }
    flags->SetDefaultFlags();
    EndLesson(*stopped->lesson());
}

// Errors from OnEnded stay here, so a lesson that fails while ending is still recorded by
// OnLessonFinished.
void TutorialModuleImpl::EndLesson(Lessons::TutorialLesson& lesson) {
    try {
        lesson.OnEnded(app());
    } catch (const std::exception& error) {
        tutorialModuleImplLog().error("Lesson end error: ", error);
    }
}

// The order matters. The lesson is copied out before the executor is dropped, and the module is
// idle before anything else is told, so a listener or post action may start the next lesson at
// once. The completion command runs before the finished event, so listeners read the updated
// record.
void TutorialModuleImpl::OnLessonFinished(uint64_t finished) {
    if (!executor || executor->generation() != finished) return;  // a late report of an ended lesson
    auto lesson = executor->lesson();
    executor = nullptr;
    flags->SetDefaultFlags();
    EndLesson(*lesson);
    Core::Commands::Main::TutorialLessonCompleteCommand command(lesson);
    app().commands->CheckAndExecute(command);
    Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialLessonFinishedEvent>::Fire(
        Model::GameEvents::Events::TutorialLessonFinishedEvent(lesson));
    lesson->OnPostAction(app());
    if (lesson->lessonContext->onPostAction) lesson->lessonContext->onPostAction(app());
}

void TutorialModuleImpl::OnLessonInterrupted(uint64_t interrupted) {
    if (executor && executor->generation() == interrupted) StopLesson();
}

// Ends the lesson through StopLesson, so a failed lesson is not recorded as completed and fires no
// finished event.
void TutorialModuleImpl::OnLessonFailed(uint64_t failed, const std::string& what) {
    if (!executor || executor->generation() != failed) return;
    tutorialModuleImplLog().error(fmt::format("Lesson {0} stopped after an error: {1}", NameOf(currentLessonId()), what));
    StopLesson();
}

// Entries without a condition are passed over, and the first that names the level wins. The result
// is a copy of the entry's LessonMeta part, so the caller holds nothing inside the registry.
std::optional<LessonMeta> TutorialModuleImpl::GetFirstLessonMeta(Model::GameData::LevelCond levelCond) const {
    for (const auto& entry : lessonsMeta->metas())
        if (entry.condition && entry.condition->NamesLevel(levelCond)) return static_cast<const LessonMeta&>(entry);
    return std::nullopt;
}

void TutorialModuleImpl::OnTutorialStartTriggerEvent(const TutorialStartTriggerEvent& e) {
    executorLog().info(fmt::format("TutorialStartTriggerEvent triggerId: {0}, tutorialAutoStartEnabled: {1}",
                                   NameOf(e.triggerId), autoStartEnabled() ? "True" : "False"));
    try {
        TryStartTutorial(e.triggerId, e.ctx);
    } catch (const std::exception& error) {
        tutorialModuleImplLog().error("TryStartTutorial error: ", error);
    }
}

void TutorialModuleImpl::OnTutorialTriggerEvent(const TutorialTriggerEvent& e) {
    executorLog().info(fmt::format("TutorialTriggerEvent triggerId: {0}", NameOf(e.triggerId)));
    // A step trigger that arrives while no lesson runs is logged and dropped, not kept for the
    // next lesson.
    if (!executor) return;
    try {
        auto running = executor;  // the trigger may end the lesson
        running->OnTrigger(e);
    } catch (const std::exception& error) {
        tutorialModuleImplLog().error("OnTutorialTriggerEvent triggerId: " + NameOf(e.triggerId) + " handling error: ", error);
    }
}

void TutorialModuleImpl::OnAppModuleUpdate() {
    if (!executor) return;
    try {
        // The copy keeps the executor alive if its own update ends the lesson. An error here is
        // only logged, so the lesson goes on and is updated again next frame.
        auto running = executor;
        running->OnUpdate();
    } catch (const std::exception& error) {
        tutorialModuleImplLog().error("LessonExecutor update handling error: ", error);
    }
}

// Without a popupOpener nothing opens, and an action id not named here is only logged. The log
// line stands after the try block, so it is written even when opening failed.
void TutorialModuleImpl::OnTutorialActionEvent(const TutorialActionEvent& e) {
    try {
        Core::App& a = app();
        if (e.actionId == TutorialActionId::openMyHotels && a.popupOpener) a.popupOpener->OpenMyHotelsScreen(true);
        else if (e.actionId == TutorialActionId::openHotelUpgrades && a.popupOpener) a.popupOpener->OpenUpgradePopup();
        else if (e.actionId == TutorialActionId::openAchievementBook && a.popupOpener)
            a.popupOpener->OpenAchievementBookPopup();
    } catch (const std::exception& error) {
        tutorialModuleImplLog().error("TutorialActionEvent handling error: ", error);
    }
    executorLog().info(fmt::format("TutorialActionEvent actionId: {0}", NameOf(e.actionId)));
}

}  // namespace Core::AppModule::Tutorial

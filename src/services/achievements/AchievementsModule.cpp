/*
 * Drives achievement progress from triggers and collects finished stages. Connect waits for the
 * main controller, StartListening then subscribes to the event bus, and each trigger reaches
 * Dispatch, which runs the handlers over the player's records. Change events fill
 * changedAchievementIds, which Dispatch reports to the stats, turns into
 * hasChangesForNotifications and empties. The queries for the book and its button read the
 * player's records directly. Methods that need the player do nothing or return an empty result
 * while there is none.
 */
#include "services/achievements/AchievementsModule.h"

#include <algorithm>
#include <limits>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "data/player/Player.h"
#include "data/tables/Achievements.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/events/EventsAchievements.h"
#include "services/achievements/AchievementChanges.h"
#include "services/achievements/AchievementInspector.h"
#include "services/achievements/AchievementTriggerContext.h"
#include "services/achievements/AchievementTriggerId.h"
#include "services/achievements/AchievementsStats.h"
#include "services/achievements/handlers/AchievementHandlerTable.h"

namespace Core::AppModule::AchievementModule {
namespace {

using Model::AchievementsModel::AchievementTriggerContext;
using Model::AchievementsModel::AchievementTriggerId;
using Model::GameEvents::GameEvents;
using Model::GameEvents::Events::AchievementChangedEvent;
using Model::GameEvents::Events::AchievementTriggerEvent;

const Core::Utils::Log& achievementsModuleLog() {
    static const Core::Utils::Log logger("AchievementsModule");
    return logger;
}

constexpr int32_t bookUnlockLevel = 10;

}  // namespace

AchievementsModule::AchievementsModule(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                       std::shared_ptr<AchievementChanges> changes,
                                       std::shared_ptr<AchievementsStats> stats)
    : appProxy(std::move(appProxy)), changesValue(std::move(changes)), stats(std::move(stats)) {
    // Handlers are registered before the module can hear its first trigger.
    AchievementTypeEventHandler::AchievementHandlerTable::Install();
}

AchievementsModule::~AchievementsModule() {
    // Both subscriptions capture this, so they must go before the module does. The indexes follow
    // the order of the two push_back calls in StartListening: trigger first, change second.
    if (listeners.size() == 2) {
        GameEvents<AchievementTriggerEvent>::Remove(listeners[0]);
        GameEvents<AchievementChangedEvent>::Remove(listeners[1]);
    }
}

Core::App* AchievementsModule::app() const { return appProxy ? appProxy->app() : nullptr; }

void AchievementsModule::Connect(AppSignals& signals) {
    signalSubscriptions += signals.onAppMainReady.Subscribe([this](Core::Main*) { StartListening(); });
    signalSubscriptions += signals.onHotelReady.Subscribe([this] { OnHotelReady(); });
}

void AchievementsModule::StartListening() {
    // A second pair of subscriptions would run Dispatch twice for one trigger and count progress
    // double.
    if (isListening()) return;
    if (!changesValue) throw Core::Utils::InvalidOperationError("The achievements module listens only with its commands");
    listeners.push_back(GameEvents<AchievementTriggerEvent>::Add(
        [this](const AchievementTriggerEvent& ev) { Dispatch(ev.triggerId, ev.context.get()); }));
    // The set keeps an id once, so an achievement that changes three times during a trigger is
    // reported once.
    listeners.push_back(GameEvents<AchievementChangedEvent>::Add(
        [this](const AchievementChangedEvent& ev) { changedAchievementIds.insert(ev.achievementId); }));
}

void AchievementsModule::Dispatch(AchievementTriggerId triggerId, const AchievementTriggerContext* context) {
    Core::App* a = app();
    if (!a || !a->player()) return;
    auto& records = a->player()->achievements;
    // By id: a command that fails puts the record back in place while we walk.
    for (AchievementId id : records.GetAllPlayerAchievementIds()) {
        PlayerAchievement* achievement = records.GetPlayerAchievement(id);
        if (!achievement || !achievement->IsCurrentHotelAvailable(*a)) continue;
        // A handler stored on the record wins over the one registered for its type; a type with
        // neither is skipped.
        auto handler = achievement->eventHandler;
        if (!handler) {
            handler = AchievementTypeEventHandler::AchievementHandlerTable::Get(achievement->achievementMeta->achievementType());
        }
        if (handler) handler->HandleEvent(*a, *achievement, triggerId, context);
    }
    // The report and the flag both read the set, so it is cleared last. The report goes out even
    // when nothing changed, with an empty list. The flag is only ever raised here, so a later
    // trigger without changes does not hide an earlier one.
    if (stats) stats->OnAchievementsCounter({changedAchievementIds.begin(), changedAchievementIds.end()});
    if (!changedAchievementIds.empty()) hasChangesForNotifications = true;
    changedAchievementIds.clear();
}

void AchievementsModule::OnHotelReady() {
    Core::App* a = app();
    if (!a || !a->player()) return;
    // The refresh goes first so that the counters below are read after it.
    AdmRefresh();
    if (stats) stats->OnAchievementsCounter(a->player()->achievements.GetAllPlayerAchievementIds());
}

void AchievementsModule::AdmRefresh() {
    Core::App* a = app();
    if (!a || !a->player()) return;
    auto context = std::make_shared<AchievementTriggerContext>();
    context->hotelId = a->player()->progress.hotels.currentHotelId;
    // Goes over the event bus instead of calling Dispatch directly, so this module reacts only
    // once StartListening has run.
    AchievementTriggerEvent::Fire(AchievementTriggerId::refreshHotelAtStart, std::move(context));
}

bool AchievementsModule::isUnlockedByLevel() const {
    Core::App* a = app();
    // The comparison is strict: level 10 gives false and level 11 gives true. It looks at the
    // first hotel, whichever one is being played.
    return a && a->player() && a->player()->progress.hotels.GetFirstHotel().level > bookUnlockLevel;
}

bool AchievementsModule::isAnyRewardAvailable() const {
    const auto visible = GetVisualAchievements();
    return std::any_of(visible.begin(), visible.end(), [](const PlayerAchievement* a) { return a->IsRewardAvailableNow(); });
}

bool AchievementsModule::isAnyAchievementCollected() const {
    Core::App* a = app();
    if (!a || !a->player()) return false;
    const auto& all = a->player()->achievements.GetAllPlayerAchievement();
    return std::any_of(all.begin(), all.end(), [](const PlayerAchievement& r) { return r.isAnyStageCompleted(); });
}

bool AchievementsModule::isAchievementBookBtnAvailable() const {
    // A completed stage keeps the button available after its reward has been collected. Either
    // silent mode hides it.
    return isUnlockedByLevel() && (isAnyRewardAvailable() || isAnyAchievementCollected()) && mode == Mode::Normal;
}

bool AchievementsModule::TryCompleteStage(AchievementId achievementId, bool trackAsClick) {
    Core::App* a = app();
    if (!a || !a->player() || !changesValue) return false;
    auto& records = a->player()->achievements;
    const PlayerAchievement* achievement = records.GetPlayerAchievement(achievementId);
    if (!achievement) return false;
    // The reward and stage are copied before the command runs, because collecting moves the record
    // on and the reward paid could no longer be read from it.
    const Model::Rewards::Reward reward = achievement->safeAchievementStage().reward;
    const int32_t safeStage = achievement->safeStage();
    // The stage, its notification and its reward are one change: a stop between them
    // could lose the reward or pay it twice.
    if (!changesValue->CollectStage(achievementId)) {
        achievementsModuleLog().warn("Try collect reward from achievement(" + std::string(Core::Utils::EnumName(achievementId)) +
                   ") with uncompleted stage " + std::to_string(safeStage));
        return false;
    }
    // Looked up again, since the command may have replaced the record. Its stage is now the number
    // after the collection, which is what the click reports.
    achievement = records.GetPlayerAchievement(achievementId);
    if (trackAsClick && stats) stats->OnRewardClick(achievementId, reward, achievement->stage);
    return true;
}

void AchievementsModule::InspectAchievement(AchievementId achievementId) {
    if (!achievementInspector) {
        achievementsModuleLog().warn("No inspector for achievement(" + std::string(Core::Utils::EnumName(achievementId)) + ")");
        return;
    }
    achievementInspector->Inspect(achievementId);
}

void AchievementsModule::SetResetAfterRestart(Model::AchievementsModel::AchievementType type, bool value) {
    Core::App* a = app();
    if (!a || !a->player()) return;
    for (AchievementId id : Model::GameData::AchievementData::Achievements::GetAchievementsOfType(type)) {
        PlayerAchievement* achievement = a->player()->achievements.GetPlayerAchievement(id);
        if (!achievement) continue;
        achievement->resetAfterRestart = value;
        // Stage and progress are sent unchanged; the event serves to mark the record as changed.
        GameEvents<AchievementChangedEvent>::Fire(AchievementChangedEvent(id, achievement->stage, achievement->progress));
    }
}

std::vector<AchievementsModule::PlayerAchievement*> AchievementsModule::GetVisualAchievements() const {
    // The pointers lead into the player's records and are not owned by the caller, so use them
    // before those records are replaced.
    std::vector<PlayerAchievement*> visible;
    Core::App* a = app();
    if (!a || !a->player()) return visible;
    auto& records = a->player()->achievements;
    for (AchievementId id : records.GetAllPlayerAchievementIds()) {
        PlayerAchievement* achievement = records.GetPlayerAchievement(id);
        if (achievement->IsVisuallyAvailable(*a)) visible.push_back(achievement);
    }
    return visible;
}

std::vector<AchievementsModule::PlayerAchievement*> AchievementsModule::SortForBook(
    std::vector<PlayerAchievement*> achievements, int64_t now) {
    const auto weight = [now](const PlayerAchievement* a) {
        // Tested first so that an achievement with nothing left to collect cannot rank as ready.
        // lowest() is the most negative float; min() would be a tiny positive number and would
        // sort above an achievement with no progress.
        if (a->isCompleted()) return std::numeric_limits<float>::lowest();
        if (a->IsStageCompleted(now)) return std::numeric_limits<float>::max();
        // Percent of the current goal: progress 30 of 40 weighs 75 and comes before 5 of 10, which
        // weighs 50.
        return static_cast<float>(a->GetProgress(now)) * 100.0f / static_cast<float>(a->nextGoal());
    };
    // The strict comparison treats equal weights as ties, and the stable sort leaves those in the
    // given order. Using >= would break the ordering rule that the sort relies on.
    std::stable_sort(achievements.begin(), achievements.end(),
                     [&](const PlayerAchievement* x, const PlayerAchievement* y) { return weight(x) > weight(y); });
    return achievements;
}

AchievementsModule::StagesProgress AchievementsModule::GetStagesProgress(
    const std::vector<PlayerAchievement*>& listed) const {
    StagesProgress progress;
    Core::App* a = app();
    if (a && a->player()) progress.completed = a->player()->achievements.GetCompletedStagesCount();
    // Two listed achievements with 3 and 5 stages give a total of 8. The entries must not be null,
    // as they are not tested.
    for (const PlayerAchievement* achievement : listed) progress.total += achievement->achievementMeta->stagesCount();
    return progress;
}

}  // namespace Core::AppModule::AchievementModule

#pragma once
// The achievements module: hands every achievement trigger to the handler of each
// achievement that counts in the current hotel, collects a completed stage and pays
// its reward, tells the hotel view whether the achievement book button shows and
// the notifications routine whether anything changed, and reports the achievement
// counters. Progress changes only through the achievement commands (AchievementChanges).

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "common/AchievementId.h"
#include "common/AchievementType.h"
#include "platform/reactive/Subscription.h"

namespace Core {
class App;
}
namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule {
class AppSignals;
}
namespace Model::AchievementsModel {
enum class AchievementTriggerId : int32_t;
class AchievementTriggerContext;
}  // namespace Model::AchievementsModel
namespace Model::Players::SubStates {
class PlayerAchievement;
}

namespace Core::AppModule::AchievementModule {

class AchievementChanges;
class AchievementInspector;
class AchievementsStats;

class AchievementsModule {
public:
    using AchievementId = Model::AchievementsModel::AchievementId;
    using PlayerAchievement = Model::Players::SubStates::PlayerAchievement;

    enum class Mode : int32_t { Normal = 0, SilentWithRewards = 1, SilentNoRewards = 2 };

    // Without changes nothing can progress (tools that only run commands); without
    // stats nothing is reported.
    explicit AchievementsModule(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                std::shared_ptr<AchievementChanges> changes = nullptr,
                                std::shared_ptr<AchievementsStats> stats = nullptr);
    virtual ~AchievementsModule();
    AchievementsModule(const AchievementsModule&) = delete;
    AchievementsModule& operator=(const AchievementsModule&) = delete;

    // Listens from the main controller's readiness on, and refreshes the
    // achievements after every hotel set-up.
    void Connect(AppSignals& signals);
    // Triggers and achievement changes are heard from here on, for the module's
    // life (a run without a main controller calls it at once). Needs the changes.
    void StartListening();
    bool isListening() const { return !listeners.empty(); }

    // How achievements surface: notifications only in Normal; nothing in the game
    // changes it.
    Mode mode = Mode::Normal;
    // Set by a trigger that changed some achievement; the notifications routine
    // reads and clears it.
    bool hasChangesForNotifications = false;

    // Level 10 of the first hotel has been won.
    bool isUnlockedByLevel() const;
    bool isAnyRewardAvailable() const;
    // Some achievement, shown or not, has a completed stage.
    bool isAnyAchievementCollected() const;
    bool isAchievementBookBtnAvailable() const;

    // Collects the current stage and pays its reward; false, with a warning, when the
    // stage is not complete.
    bool TryCompleteStage(AchievementId achievementId, bool trackAsClick);
    // Sends the player to where the achievement progresses (needs an inspector).
    void InspectAchievement(AchievementId achievementId);
    // Marks every achievement of that type: its stored progress counts only within
    // this run (a win streak breaks with a restart). The caller is a command, which
    // saves.
    virtual void SetResetAfterRestart(Model::AchievementsModel::AchievementType type, bool value);
    // The player's achievements that the book shows, in the player's table order.
    std::vector<PlayerAchievement*> GetVisualAchievements() const;
    // Fires the hotel refresh trigger for the current hotel.
    void AdmRefresh();

    // The book's order at now (Unix s): rewards ready first, then by the share of the
    // current goal reached, achievements with every stage done last; ties keep the
    // given order.
    static std::vector<PlayerAchievement*> SortForBook(std::vector<PlayerAchievement*> achievements, int64_t now);
    // The stages the book counts: those collected by the player, and all stages of
    // the achievements listed.
    struct StagesProgress {
        int32_t completed = 0;
        int32_t total = 0;
    };
    StagesProgress GetStagesProgress(const std::vector<PlayerAchievement*>& listed) const;

    AchievementChanges* changes() const { return changesValue.get(); }
    void SetChanges(std::shared_ptr<AchievementChanges> value) { changesValue = std::move(value); }
    void SetStats(std::shared_ptr<AchievementsStats> value) { stats = std::move(value); }
    void SetInspector(std::shared_ptr<AchievementInspector> value) { achievementInspector = std::move(value); }

    // One trigger, as the event bus delivers it.
    void Dispatch(Model::AchievementsModel::AchievementTriggerId triggerId,
                  const Model::AchievementsModel::AchievementTriggerContext* context);
    // After every hotel set-up: the refresh trigger, then the counters of every
    // achievement.
    void OnHotelReady();

protected:
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;

private:
    Core::App* app() const;

    std::shared_ptr<AchievementChanges> changesValue;
    std::shared_ptr<AchievementsStats> stats;
    std::shared_ptr<AchievementInspector> achievementInspector;
    std::set<AchievementId> changedAchievementIds;
    // The event bus subscriptions of StartListening (trigger, change), none before.
    std::vector<std::uint64_t> listeners;
    Platform::SubscriptionBag signalSubscriptions;
};

}  // namespace Core::AppModule::AchievementModule

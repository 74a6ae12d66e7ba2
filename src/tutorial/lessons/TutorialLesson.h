#pragma once
// The base of every lesson: a script of steps built in the lesson's constructor, the
// triggers that finish or interrupt it, and the helpers its steps' actions use to fire
// scripted actions, unlock and introduce upgrades, put an admin-started player where
// the lesson expects, move Zev and gate the buttons.

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/EntityId.h"
#include "common/LessonStartContext.h"
#include "common/PlayerItemId.h"
#include "common/TutorialIds.h"
#include "common/UpgradeId.h"
#include "platform/async/Task.h"
#include "tutorial/overlay/TutorialOverlayOptions.h"

namespace Core {
class App;
}
namespace Model::GameData {
class Upgrade;
}
namespace Model::Level {
struct CustomLevelStart;
}

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson {
public:
    using UpgradeId = Model::Director::Upgrades::UpgradeId;
    using TriggerPredicate = std::function<bool(Core::App&)>;
    using PreAction = std::function<void(Core::App&, const std::any& capturedData)>;
    using PostAction = std::function<void(Core::App&)>;
    using Overlay = std::shared_ptr<const View::Components::TutorialKit::TutorialOverlayOptions>;

    struct StepInfo {
        std::optional<TutorialTriggerId> triggerId;  // none: the step activates once it is next
        TriggerPredicate triggerPredicate;           // must hold at activation; empty: always
        Overlay overlayOptions;                      // none: the post action follows at once
        PreAction preAction;
        PostAction postAction;
        std::optional<float> activationDelaySec;
    };

    TutorialLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> lctx, bool isDemoLesson,
                   std::vector<TutorialTriggerId> preCompleteTriggers, std::vector<TutorialTriggerId> interruptTriggers);
    // Out of line: the lessons' files and the tutorial's would each compile it, and the class's
    // table of virtual functions with it.
    virtual ~TutorialLesson();
    TutorialLesson(const TutorialLesson&) = delete;
    TutorialLesson& operator=(const TutorialLesson&) = delete;

    // Runs once after the lesson was recorded.
    virtual void OnPostAction(Core::App& app) { (void)app; }
    // Runs once however the lesson ends (finished, interrupted, failed, or replaced by
    // another), after the flags' reset: a lesson undoes here what that reset keeps.
    virtual void OnEnded(Core::App& app) { (void)app; }
    // Puts items, hotel progress and upgrade tiers where the lesson expects them.
    virtual void AdmSetup(Core::App& app) { (void)app; }

    const LessonId lessonId;
    const std::shared_ptr<const LessonStartContext> lessonContext;  // never null
    const std::set<TutorialTriggerId> preCompleteTriggers;
    const std::set<TutorialTriggerId> interruptTriggers;
    const bool isDemoLesson;
    const std::vector<StepInfo>& stepInfos() const { return steps; }
    // In the order they were unlocked; each id once.
    const std::vector<UpgradeId>& justUnlockedUpgrades() const { return unlocked; }
    // Keeps an upgrade unlocked but out of the lowering and the delivery animation.
    void RemoveJustUnlocked(UpgradeId upgradeId) { std::erase(unlocked, upgradeId); }
    // The upgrades the lesson introduces when it unlocked none itself (one bought before it).
    void SetJustUnlockedUpgrades(std::vector<UpgradeId> upgradeIds) { unlocked = std::move(upgradeIds); }

    // Refused, with a warning, after a step that waits for a pre-complete trigger.
    void Step(std::optional<TutorialTriggerId> triggerId, TriggerPredicate triggerPredicate, Overlay overlayOptions,
              PreAction preAction, PostAction postAction, std::optional<float> activationDelaySec = std::nullopt);
    // While the step last appended waits, the lesson is given up once cannotCome holds:
    // what the step waits for cannot come any more (its guest failed, left or was served).
    void GiveUpWhen(TriggerPredicate cannotCome);
    bool CannotCome(size_t stepIdx, Core::App& app) const;

    // One TutorialActionEvent per id, in order, each handled before the next is fired.
    static void FireActionEvents(std::initializer_list<TutorialActionId> actionIds);
    static void FireActionEvents(const std::vector<TutorialActionId>& actionIds);

    static void SetItemAmount(Core::App& app, Model::Players::PlayerItemId itemId, int32_t amount);
    // Creates the hotel's record when missing; its level and chapter level := level.
    static void SetHotelProgress(Core::App& app, int32_t hotelId, int32_t level);
    // Tier and visual tier := tier. `delivering` is taken and not used.
    static void SetHotelUpgrade(Core::App& app, int32_t hotelId, UpgradeId upgradeId, int32_t tier,
                                int32_t delivering = 0);

    // Raises the scene hotel's upgrade by one tier for free, unless the player's hotel
    // has it above tier 0 already; one the player bought and that is still on its way
    // arrives instead.
    void UnlockUpgrade(Core::App& app, int32_t hotelId, UpgradeId upgradeId);
    std::vector<Model::GameData::Upgrade>& UnlockUpgrade(std::vector<Model::GameData::Upgrade>& upgrades,
                                                         UpgradeId upgradeId);
    Model::Level::CustomLevelStart GetCustomLevelWithUpgradeUnlocked(const Model::Level::CustomLevelStart& start,
                                                                     UpgradeId upgradeId, bool unlockRecommended);
    // Zev walks to the running level's entity.
    static void ZevMoveTo(Core::App& app, Model::Director::EntityId place);
    static void EnableBtns();
    static void DisableBtns();
    void DecreaseIntroducedUpgradeTiers(Core::App& app) const;
    // The just-unlocked upgrades delivered on the scene; introducingUpgradesAnimationRunning
    // is set meanwhile and cleared however the animation ends.
    Platform::Task<void> PlayUpgradeIntroAnimation(Core::App& app) const;

private:
    std::vector<StepInfo> steps;
    std::vector<UpgradeId> unlocked;
    std::map<size_t, TriggerPredicate> givenUpWhen;

    void RecordUnlocked(UpgradeId upgradeId);
};

}  // namespace Core::AppModule::Tutorial::Lessons

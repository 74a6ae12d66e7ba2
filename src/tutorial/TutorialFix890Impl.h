#pragma once
// The repair of players whose last completed lesson is 890: their last hotel-3 lesson
// is worked out again from their level, and they get the hotel-3 upgrades those lessons
// would have unlocked. A player without a hotel-3 record keeps hotel 2's last lesson
// and gets no upgrades.

#include <memory>
#include <vector>

#include "common/TutorialFix890.h"
#include "common/TutorialIds.h"
#include "common/UpgradeId.h"
#include "progress/commands/Command.h"

namespace Core::AppLifetime {
class AppProxy;
}
namespace Model::Players {
class Player;
}

namespace Core::AppModule::Tutorial {

class LessonsMeta;

class TutorialPatchChanges {
public:
    using UpgradeId = Model::Director::Upgrades::UpgradeId;

    TutorialPatchChanges(bool fixedLesson890, LessonId lastLessonId, std::vector<UpgradeId> upgradesToUnlock)
        : fixedLesson890_(fixedLesson890), lastLessonId_(lastLessonId), upgradesToUnlock_(std::move(upgradesToUnlock)) {}

    LessonId lastLessonId() const { return lastLessonId_; }
    bool fixedLesson890() const { return fixedLesson890_; }
    const std::vector<UpgradeId>& upgradesToUnlock() const { return upgradesToUnlock_; }

private:
    bool fixedLesson890_;
    LessonId lastLessonId_;
    std::vector<UpgradeId> upgradesToUnlock_;
};

class ApplyTutorialFix890Command final : public Core::Commands::Command {
public:
    explicit ApplyTutorialFix890Command(TutorialPatchChanges changes) : changes(std::move(changes)) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const TutorialPatchChanges changes;
};

class TutorialFix890Impl final : public TutorialFix890 {
public:
    TutorialFix890Impl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::shared_ptr<LessonsMeta> lessonsMeta);

    Platform::Task<void> MaybeFixMissedUpgradesAndUserId() override;

    static TutorialPatchChanges UpdateLessonIdAndUpgrades(const Model::Players::Player& player,
                                                          const LessonsMeta& lessonsMeta, LessonId lastLessonId,
                                                          std::vector<TutorialPatchChanges::UpgradeId> upgradesToUnlock);
    static void ApplyChanges(Model::Players::Player& player, const TutorialPatchChanges& changes);

private:
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::shared_ptr<LessonsMeta> lessonsMeta;
};

}  // namespace Core::AppModule::Tutorial

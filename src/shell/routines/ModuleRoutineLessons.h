#pragma once
// The routine chain's view of the game's tutorial module: its busy state and its two
// hotel-view moments, the lessons the chain expects to see start, the repair of old
// progress, and whether a level's first lesson holds the level's automatic start.

#include <memory>

#include "shell/routines/RoutineLessons.h"

namespace Core::AppModule::Tutorial {
class TutorialFix890;
class TutorialModuleImpl;
}  // namespace Core::AppModule::Tutorial

namespace Core::AppModule::Routines {

class ModuleRoutineLessons final : public RoutineLessons {
public:
    ModuleRoutineLessons(std::shared_ptr<Tutorial::TutorialModuleImpl> module,
                         std::shared_ptr<Tutorial::TutorialFix890> fix890);

    bool isBusy() const override;
    bool autoStartEnabled() const override;
    bool TryStart(Trigger trigger) override;
    std::optional<std::string> UnexpectedRunningLesson(int32_t hotelLevel) const override;
    Platform::Task<void> MaybeFixMissedUpgradesAndUserId() override;
    bool FirstLessonHoldsLevelStart(Model::GameData::LevelCond levelCond) const override;
    void OnNextHotelUnlocked() override;

private:
    std::shared_ptr<Tutorial::TutorialModuleImpl> module;
    std::shared_ptr<Tutorial::TutorialFix890> fix890;
};

}  // namespace Core::AppModule::Routines

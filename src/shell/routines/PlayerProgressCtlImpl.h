#pragma once
// The player's progress on the hotel view after a won level: the chapter bar's step,
// the gift of the step (recorded with the progress as one command when claimed), the
// start pane's level number; and, once the furthest hotel is completed, the next-hotel
// screen, the unlock of the next hotel with its reward (one command), the move there
// and the start of its first level with the hotel's intro. Routine 4 of the chain.

#include <memory>
#include <optional>

#include "common/LevelCond.h"
#include "shell/routines/RoutineControllers.h"

namespace Core {
class App;
}
namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::Utils {
class Log;
}

namespace Core::AppModule::Routines {

class RoutineLessons;
class RoutineScreens;

class PlayerProgressCtlImpl final : public Modules::PlayerProgressCtl {
public:
    PlayerProgressCtlImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::shared_ptr<RoutineScreens> screens,
                          std::shared_ptr<RoutineLessons> lessons);

    const std::optional<Model::GameData::ChapterTransition>& chapterTransition() const override { return transition; }
    void UpdateTransition() override;
    Platform::Task<void> TryAnimateChapterProgress() override;

    static const std::shared_ptr<Core::Utils::Log>& log();

private:
    struct Run;
    // The per-run values, read when the routine starts.
    std::shared_ptr<Run> StartRun();
    void ApplyChapterProgress(Run& run);
    void UnlockNextHotel(Run& run);
    Platform::Task<void> NextHotelFlow(std::shared_ptr<Run> run);
    Core::App& app() const;

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::shared_ptr<RoutineScreens> screens;
    std::shared_ptr<RoutineLessons> lessons;
    std::optional<Model::GameData::ChapterTransition> transition;
    // What the transition was computed for: a later won level needs a new one.
    struct TransitionKey {
        Model::GameData::LevelCond levelCond;
        bool chapterChanged = false;
        bool operator==(const TransitionKey&) const = default;
    };
    std::optional<TransitionKey> transitionKey;
};

}  // namespace Core::AppModule::Routines

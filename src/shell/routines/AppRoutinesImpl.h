#pragma once
// The routine chain of the hotel view: the fifteen routines one after another, so
// that at most one of them shows something at a time, in up to two passes, at the
// fixed moments of AppRoutinesContext; and the short periodic pass every 0.5 s while
// the hotel view is idle. Around the routines it tries the hotel view's lessons and
// keeps the hotel view's input blocked; any routine, popup or lesson may break the
// rest of a pass. A run that is asked for while one runs, or while a lesson runs, is
// dropped. Whatever fails, a run ends with the chain idle and the input given back.

#include <cstdint>
#include <functional>
#include <memory>

#include "common/AppRoutines.h"
#include "platform/reactive/Subscription.h"
#include "shell/routines/RoutineControllers.h"
#include "shell/routines/RoutineLessons.h"
#include "shell/routines/RoutinesFlags.h"

namespace Core {
class App;
class Main;
}  // namespace Core
namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule {
class AppSignals;
}
namespace Core::Utils {
class Log;
}

namespace Core::AppModule::Routines {

// The controllers of the chain's slots; an empty slot does nothing.
struct RoutineControllers {
    std::shared_ptr<Modules::UpgradeReadyCtl> upgradeReadyCtl;
    std::shared_ptr<Modules::DailyBonusCtl> dailyBonusCtl;
    std::shared_ptr<Modules::RateUsCtl> rateUsCtl;
    std::shared_ptr<Modules::UpgradesPopupCtl> upgradesPopupCtl;
    std::shared_ptr<Modules::PlayerProgressCtl> playerProgressCtl;
    std::shared_ptr<Modules::AchievementsCtl> achievementsCtl;
    std::shared_ptr<Modules::EventRoutineCtl> goldKittyCtl;
    std::shared_ptr<Modules::EventRoutineCtl> wardrobeOfferCtl;
    std::shared_ptr<Modules::EventRoutineCtl> seasonPassCtl;
    std::shared_ptr<Modules::NotificationsCtl> notificationsCtl;
    std::shared_ptr<Modules::EventRoutineCtl> marathonCtl;
    std::shared_ptr<Modules::EventRoutineCtl> advReelCtl;
    std::shared_ptr<Modules::EventRoutineCtl> cascadeCtl;
};

class AppRoutinesImpl final : public AppRoutines {
public:
    static constexpr int32_t maxPasses = 2;
    // The lessons' action that shows the chapter progress outside the chain.
    static constexpr int32_t tryAnimateChapterProgressAction = 99;

    struct State {
        bool inRoutineChain = false;
        // False until the first full chain has ended.
        bool isPeriodicallyUpdateEnabled = false;
        bool breakChain = false;
        bool restartChain = false;
    };

    AppRoutinesImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::shared_ptr<RoutinesFlags> routinesFlags,
                    std::shared_ptr<RoutineLessons> lessons, RoutineControllers controllers);

    Platform::Task<void> RunHotelViewRoutines(AppRoutinesContext context) override;
    Platform::Task<void> HotelViewPeriodicallyUpdate() override;
    void StopPeriodicallyUpdate() override { state.isPeriodicallyUpdateEnabled = false; }
    bool inRoutineChain() const override { return state.inRoutineChain; }
    void BreakChain() override { state.breakChain = true; }
    void RestartCurrentChain() override;
    const Model::GameData::ChapterTransition* chapterTransition() const override;
    void UpdateChapterTransition() override;
    // Once the main controller is ready, the lessons' action that shows the chapter
    // progress is heard on its listeners' object, as long as it lives.
    void ListenForMain(AppSignals& appSignals);
    void BindTutorialActions(Core::Main& main);
    // The action is no longer heard and the periodic pass stops.
    void Dispose();

    const State& chainState() const { return state; }
    const RoutineControllers& controllers() const { return ctl; }

    // The live events', the wardrobe offer's and the ad reel's controllers, made once the
    // app exists, in their slots; and what the hotel view's side buttons ask of them.
    struct SideButtons {
        std::function<bool(HotelViewSideButton)> isVisible;
        std::function<void(Platform::Transform&)> onAdvReelClick;
        std::function<void()> setAdvReelInactive;
        std::function<std::optional<bool>()> isAdvReelActive;
        std::function<void(int32_t)> setAdvReelSkippedCurrentSlotId;
    };
    void SetEventControllers(std::shared_ptr<Modules::EventRoutineCtl> goldKitty,
                             std::shared_ptr<Modules::EventRoutineCtl> wardrobeOffer,
                             std::shared_ptr<Modules::EventRoutineCtl> seasonPass,
                             std::shared_ptr<Modules::EventRoutineCtl> advReel, SideButtons sideButtons);
    // The cascade's controller, in its slot and for the views that reach it.
    void SetCascadeCtl(std::shared_ptr<Core::AppModule::Happenings::Cascade::CascadeCtl> cascade,
                       std::shared_ptr<Modules::EventRoutineCtl> step);
    Core::AppModule::Happenings::Cascade::CascadeCtl* cascadeCtl() const override { return cascade.get(); }
    // The marathon's controller in its slot and for the lessons that ask it, and the
    // play button's badge it decides.
    void SetMarathonController(std::shared_ptr<Modules::EventRoutineCtl> marathon,
                               std::function<StartButtonBadge()> badge,
                               std::shared_ptr<Core::AppModule::Happenings::Marathon::MarathonCtl> controller = nullptr);
    Core::AppModule::Happenings::Marathon::MarathonCtl* marathonCtl() const override { return marathon.get(); }
    // The season pass's controller for the views that follow it (the avatar pane's frame).
    void SetSeasonPassCtl(std::shared_ptr<Core::AppModule::Happenings::SeasonPass::SeasonPassCtl> controller) {
        seasonPass = std::move(controller);
    }
    Core::AppModule::Happenings::SeasonPass::SeasonPassCtl* seasonPassCtl() const override { return seasonPass.get(); }
    // The gold kitty's controller for the admin panel's score fields.
    void SetGoldKittyCtl(std::shared_ptr<Core::AppModule::Happenings::GoldKitty::GoldKittyCtl> controller) {
        goldKitty = std::move(controller);
    }
    Core::AppModule::Happenings::GoldKitty::GoldKittyCtl* goldKittyCtl() const override { return goldKitty.get(); }
    StartButtonBadge startButtonBadge() const override { return marathonBadge ? marathonBadge() : StartButtonBadge::none; }
    bool IsSideButtonVisible(HotelViewSideButton button) const override;
    void OnAdvReelIconBtnClick(Platform::Transform& tooltipAnchor) override;
    void SetAdvReelInactive() override;
    std::optional<bool> isAdvReelActive() const override;
    void SetAdvReelSkippedCurrentSlotId(int32_t currentSlotId) override;
    bool isDailyBonusAvailableLevel() const override;
    Platform::Task<void> TryGetDailyBonus() override;
    RoutinesFlags& routinesFlags() const { return *flags; }

    static const std::shared_ptr<Core::Utils::Log>& log();

private:
    Platform::Task<void> RunFullChain(AppRoutinesContext context);
    Platform::Task<void> RunPeriodicPass();
    Platform::Task<void> RunPass(AppRoutinesContext context);
    // One routine: skipped once the pass is broken (or the hotel view has gone); its
    // failure is logged and the chain goes on.
    Platform::Task<void> TryExecute(const std::function<Platform::Task<void>()>& routine);
    void SetHotelViewInputDisabled(bool disabled);
    void CheckAndLogUnexpectedTutorialWarning(bool lastBusy);
    Core::App& app() const;
    Core::Main* main() const;

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::shared_ptr<RoutinesFlags> flags;
    std::shared_ptr<RoutineLessons> lessons;
    RoutineControllers ctl;
    SideButtons sideButtons;
    std::shared_ptr<Core::AppModule::Happenings::Cascade::CascadeCtl> cascade;
    std::shared_ptr<Core::AppModule::Happenings::SeasonPass::SeasonPassCtl> seasonPass;
    std::shared_ptr<Core::AppModule::Happenings::GoldKitty::GoldKittyCtl> goldKitty;
    std::shared_ptr<Core::AppModule::Happenings::Marathon::MarathonCtl> marathon;
    std::function<StartButtonBadge()> marathonBadge;
    State state;
    Platform::Subscription mainReady;
    std::shared_ptr<bool> listening = std::make_shared<bool>(true);
};

}  // namespace Core::AppModule::Routines

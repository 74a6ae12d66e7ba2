#pragma once
// The cascade controller: finds or activates the running cascade, keeps the
// hotel-view bar in step with the player's slot, opens the start and main popups
// once each, moves a won level's count into the slots with the bar's animation,
// queues the rewards of filled slots and hands them out on one gift screen.

#include <memory>
#include <optional>
#include <vector>

#include "events/cascade/CascadeCtl.h"
#include "events/cascade/CascadeGame.h"

namespace Model::Players::SubStates {
class PlayerHappeningCascadeState;
}
namespace Core {
class App;
}
namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::Happenings::Cascade {

class CascadeCtlImpl final : public CascadeCtl {
public:
    CascadeCtlImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, CascadeGame game, CascadeViews views = {})
        : appProxy(std::move(appProxy)), game(std::move(game)), views(std::move(views)) {}

    void SetViews(CascadeViews value) { views = std::move(value); }

    const std::optional<Model::Happenings::ActiveHappening>& ah() const override { return happening; }
    const CascadeInfo* currentCascade() const override;
    std::optional<CascadeTarget> currentTarget() const override;
    int32_t currentSlotId() const override;
    int32_t lastSavedTargetCount() const override;
    bool isProgressBarVisible() const override { return progressBarVisible; }
    Platform::Task<void> RunRoutineUpdate(Core::AppModule::Routines::AppRoutinesContext context) override;
    std::shared_ptr<Core::UI::UITask> CreateCascadeStartPopup(bool isAutoOpen) override;
    void OnProgressBarClick(Platform::Transform* tooltipAnchor) override;

    CascadeState state() const { return current; }
    bool canShowRewardScreen() const { return rewardScreenFree; }
    // 0 when nothing waits or without event.
    int32_t lastCollectedTargetCount() const;
    // The count the current slot needs; the largest int without event or cascade.
    int32_t currentTargetCount() const;

    bool IsCascadeAvailableByLevelCond() const;
    CascadeState GetState() const;
    void UpdateState();

    // Records the showing and makes the popup; the caller queues it.
    std::shared_ptr<Core::UI::UITask> ShowStartPopup(bool isAutoOpen);
    std::shared_ptr<Core::UI::UITask> ShowMainPopup(bool automatic);
    // The gift screen of every waiting reward, merged; none when nothing waits. Not queued.
    std::shared_ptr<Core::UI::UITask> ShowGiftScreen();
    // The waiting slots' rewards merged by item, in the order each item first appears.
    static std::vector<Model::Rewards::Reward> ComposeRewards(const std::vector<CascadeReward>& savedRewards);

    Platform::Task<void> MaybeApplyCollectedTargets(CascadeProgressBarView* bar);
    // One slot at most; the surplus is dropped.
    Platform::Task<void> ApplyMultiCascade(CascadeProgressBarView* bar);
    // The surplus flows on into the following slots.
    Platform::Task<void> ApplyMonoCascade(CascadeProgressBarView* bar);

private:
    Core::App& app() const;
    const Model::Players::SubStates::PlayerHappeningCascadeState* cascadeState() const;
    int64_t Now() const;
    void AddRewards(int32_t slot);
    Platform::Task<void> Open(std::shared_ptr<Core::UI::UITask> task);
    Platform::Task<void> MaybeOpenMainPopup();
    Platform::Task<void> MaybeOpenStartPopup();
    Platform::Task<void> MaybeApplyRewards();
    static Platform::Task<void> Play(CascadeProgressBarView* bar, int32_t slot, float endSliderValue, int32_t count,
                                     bool filled);

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    CascadeGame game;
    CascadeViews views;
    CascadeState current = CascadeState::inactive;
    // No gift screen of this controller waits for its end.
    bool rewardScreenFree = true;
    std::optional<Model::Happenings::ActiveHappening> happening;
    bool progressBarVisible = false;
};

}  // namespace Core::AppModule::Happenings::Cascade

#pragma once
// The show stage: one show after another, the stage asks Zidudi under a patience
// timer to open a show. Answered in time, the level earns the show's coins (and a
// like while the timer is green) and the show plays; unanswered, the request
// counts as a failed order and the stage asks again after a pause. A level's plan
// tells how many shows it has.

#include <cstdint>
#include <limits>
#include <optional>

#include "foundation/core/EnumNames.h"
#include "level/planning/model/guests/GuestTimer.h"
#include "level/runtime/stations/AutoplayStation.h"
#include "level/runtime/stations/HeroEntityCtl.h"
#include "platform/scene/Ref.h"
#include "scene/entities/ShowObj.h"

namespace Model::Game::Entities {

enum class ShowState : int32_t {
    none = 0,
    initializing = 1,
    waitForZidudi = 2,
    starting = 3,
    active = 4,
    failed = 5,
    finished = 6
};

inline constexpr auto showStateNames = Core::Utils::MakeEnumNames<ShowState>({
    {ShowState::none, "none"},
    {ShowState::initializing, "initializing"},
    {ShowState::waitForZidudi, "waitForZidudi"},
    {ShowState::starting, "starting"},
    {ShowState::active, "active"},
    {ShowState::failed, "failed"},
    {ShowState::finished, "finished"},
});

constexpr const auto& EnumNamesOf(ShowState) { return showStateNames; }

class ShowCtl final : public ZidudiEntityCtl, public AutoplayStation {
public:
    // The view may be missing (a scene without it: one kind of show, Zidudi stays).
    ShowCtl(Game& game, Model::Director::EntityId entityId, World::Hotel::Entities::ShowObj* view);

    Platform::Ref<World::Hotel::Entities::ShowObj> obj;
    ShowState state = ShowState::none;
    int32_t remainingShows = 0;
    int32_t showNum = std::numeric_limits<int32_t>::min();  // no show chosen yet
    // The tick the running show ends at, or the pause after a failed request.
    int32_t nextActionTime = 0;
    // The patience of the request waiting now.
    std::optional<Model::Director::GuestTimer> timer;

    // The view's own reset: its bubble and highlight go; the requests carry on.
    void Reset() override;
    void Start() override;
    float interactTime() const override { return 0; }
    EntityPreInteractResult PreInteract() override;
    // Zidudi opens the show that waits; a request that has run out of patience is
    // not opened (the stage counts it as failed).
    Platform::Task<void> CustomInteract() override;
    void ConfettiAction() override;
    void ApplySecondChance() override;
    void AutoplayActivate() override;
    // Starts asking for shows, once, when the level has any.
    void TryStartShow();
    // The waiting request's timer has reached its fail tick (never in the
    // tutorial's fixed timer state).
    bool RequestTimedOut() const;

private:
    Platform::Task<void> ShowRoutine();
    void Step();
    void NextShow();
    int32_t ChooseShow() const;
    int32_t PlannedShows() const;
    int32_t ShowDuration() const;
};

}  // namespace Model::Game::Entities

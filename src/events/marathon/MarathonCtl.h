#pragma once
// The marathon as the rest of the game reaches it: the phase and the values the
// hotel view's icon, the popups and the leaderboard read, the routine step and the
// taps.

#include <cstdint>
#include <optional>

#include "data/player/happenings/ActiveHappening.h"
#include "events/marathon/MarathonStates.h"
#include "platform/async/Task.h"

namespace Platform {
class Transform;
}
namespace Model::Happenings {
struct League;
}
namespace Model::Players::SubStates {
struct ActiveMarathon;
struct PersistentMarathon;
}  // namespace Model::Players::SubStates

namespace Core::AppModule::Happenings::Marathon {

class MarathonTable;

class MarathonCtl {
public:
    virtual ~MarathonCtl() = default;

    virtual const std::optional<Model::Happenings::ActiveHappening>& ah() const = 0;
    virtual State state() const = 0;
    virtual LoadingState loadingState() const = 0;
    // 0 without an event.
    virtual int32_t lastPopupState() const = 0;
    virtual const Model::Players::SubStates::ActiveMarathon* activeMarathon() const = 0;
    virtual const Model::Players::SubStates::PersistentMarathon* persistentMarathon() const = 0;
    virtual const Model::Happenings::League* league() const = 0;
    virtual bool isIconBtnVisible() const = 0;
    virtual bool isStartBtnBadgeVisible() const = 0;
    // Fails with "No running marathon to get target" without one.
    virtual Model::Happenings::MarathonTarget target() const = 0;
    virtual std::optional<Model::Happenings::MarathonTarget> maybeTarget() const = 0;
    virtual std::optional<Model::Happenings::MarathonTarget> iconBtnTarget() const = 0;
    virtual int32_t minGoal() const = 0;
    // A fake marathon of the admin panel.
    virtual bool isFakeMarathon() const = 0;
    virtual int32_t personalGoalRewarded() const = 0;
    virtual int32_t personalGoalNumByScore() const = 0;
    virtual int32_t realScore() const = 0;
    // 0 while unplaced.
    virtual int32_t realPlace() const = 0;
    virtual int32_t iconVisualScore() const = 0;
    virtual void SetIconVisualScore(int32_t value) = 0;
    virtual std::optional<int32_t> iconVisualPlace() const = 0;
    virtual void SetIconVisualPlace(std::optional<int32_t> value) = 0;
    virtual float iconVisualScoreFloat() const = 0;
    virtual void SetIconVisualScoreFloat(float value) = 0;
    virtual MarathonTable& table() = 0;
    virtual int32_t mainVisualScore() const = 0;
    virtual void SetMainVisualScore(int32_t value) = 0;
    virtual bool mainPopupShown() const = 0;
    virtual void SetMainPopupShown(bool value) = 0;

    virtual Platform::Task<void> RunRoutineUpdate() = 0;
    virtual void UpdateState() = 0;
    virtual void OnIconBtnClick(Platform::Transform* tooltipAnchor) = 0;
    virtual void MaybeCreateAndEnqueuePopup() = 0;
    virtual void SetDefaultNickAndAvatarIfEmpty() = 0;
    // Admin only.
    virtual void MakeGroupForFakeMarathon() = 0;
    virtual bool CanStartMarathonStartLesson(Model::Happenings::MarathonTarget target) const = 0;
    virtual bool CanStartMarathonQualifiedLesson() const = 0;
};

}  // namespace Core::AppModule::Happenings::Marathon

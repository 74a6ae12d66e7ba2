/*
 * Answers the marathon interface from public fields that its owner fills in directly. The event,
 * the records, the target and the phase are handed out as stored, the score is read from the
 * player's record and the place from the table. The setters and actions are empty, so a value
 * changes only when the owner or a derived class changes a field.
 */
#pragma once
// A marathon controller that only shows what it is given and does nothing: the base of
// the stand-in controllers of tools, tests and benchmarks, which fill its values and
// override what they show otherwise. Without an event it has no league.

#include <optional>
#include <string>

#include "data/player/happenings/PlayerMarathons.h"
#include "events/marathon/MarathonCtl.h"
#include "events/marathon/MarathonTable.h"

namespace Core::AppModule::Happenings::Marathon {

class IdleMarathonCtl : public MarathonCtl {
public:
    explicit IdleMarathonCtl(std::string ownUserId = "me");

    // The target and the phase below are fields of their own and do not follow the event put here,
    // so set them to match it.
    std::optional<Model::Happenings::ActiveHappening> running;
    Model::Players::SubStates::ActiveMarathon record{1};
    Model::Players::SubStates::PersistentMarathon persistent{1};
    MarathonTable board;
    Model::Happenings::MarathonTarget shownTarget = Model::Happenings::MarathonTarget::likes;
    State shownState = State::active;
    LoadingState loading = LoadingState::active;

    const std::optional<Model::Happenings::ActiveHappening>& ah() const override { return running; }
    State state() const override { return shownState; }
    LoadingState loadingState() const override { return loading; }
    int32_t lastPopupState() const override { return 10; }
    // A pointer into this object: it is not null even without an event, and later changes to the
    // record show through it at once.
    const Model::Players::SubStates::ActiveMarathon* activeMarathon() const override { return &record; }
    const Model::Players::SubStates::PersistentMarathon* persistentMarathon() const override { return &persistent; }
    // The event's league of the player's league number, if it has one.
    const Model::Happenings::League* league() const override;
    bool isIconBtnVisible() const override { return true; }
    bool isStartBtnBadgeVisible() const override { return false; }
    Model::Happenings::MarathonTarget target() const override { return shownTarget; }
    std::optional<Model::Happenings::MarathonTarget> maybeTarget() const override { return shownTarget; }
    std::optional<Model::Happenings::MarathonTarget> iconBtnTarget() const override { return shownTarget; }
    // A fixed goal that does not read the event's own: with a score of 15 in the record, 5 are
    // still to go.
    int32_t minGoal() const override { return 20; }
    bool isFakeMarathon() const override { return false; }
    int32_t personalGoalRewarded() const override { return 0; }
    int32_t personalGoalNumByScore() const override { return 0; }
    int32_t realScore() const override { return record.score; }
    // The table counts from 0, so an own row at index 3 is place 4.
    int32_t realPlace() const override { return board.myNewIdx() + 1; }
    // The shown score is the real one at all times, so the icon has no difference to catch up with
    // and the setter drops its value.
    int32_t iconVisualScore() const override { return record.score; }
    void SetIconVisualScore(int32_t) override {}
    std::optional<int32_t> iconVisualPlace() const override { return realPlace(); }
    void SetIconVisualPlace(std::optional<int32_t>) override {}
    float iconVisualScoreFloat() const override { return static_cast<float>(record.score); }
    void SetIconVisualScoreFloat(float) override {}
    MarathonTable& table() override { return board; }
    int32_t mainVisualScore() const override { return record.score; }
    void SetMainVisualScore(int32_t) override {}
    bool mainPopupShown() const override { return true; }
    void SetMainPopupShown(bool) override {}
    // Already complete, so a caller that waits for it goes on without a delay.
    Platform::Task<void> RunRoutineUpdate() override { return Platform::CompletedTask(); }
    void UpdateState() override {}
    void OnIconBtnClick(Platform::Transform*) override {}
    void MaybeCreateAndEnqueuePopup() override {}
    void SetDefaultNickAndAvatarIfEmpty() override {}
    void MakeGroupForFakeMarathon() override {}
    bool CanStartMarathonStartLesson(Model::Happenings::MarathonTarget) const override { return false; }
    bool CanStartMarathonQualifiedLesson() const override { return false; }
};

}  // namespace Core::AppModule::Happenings::Marathon

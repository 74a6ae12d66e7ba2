/*
 * Moves a context through wait steps while background acts run beside them. A sequence is unpacked
 * into single waits, and each wait runs its start hook, its ticks and its finish hook. The list of
 * acts belongs to the player and shrinks as acts finish, so acts left over from one wait go on in
 * the next.
 */
#include "level/planning/scenario/LocalContextPlayer.h"

#include <algorithm>
#include <variant>

#include "foundation/core/Enumerator.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/BackgroundAct.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/model/guests/WaitState.h"

namespace Model::Director::Scenario {

LocalContextPlayer::LocalContextPlayer(MutableContext& ctx, std::vector<BackgroundActPtr> bgActions)
    : ctx_(&ctx), bgActions_(std::move(bgActions)) {}

void LocalContextPlayer::ExecuteTick() {
    if (!bgActions_.empty()) {
        finished.clear();
        for (std::size_t i = 0; i < bgActions_.size(); ++i) {
            BackgroundAct& act = *bgActions_[i];
            if (!act.ExecuteTick(*ctx_)) finished.push_back(&act);
        }
        // Removal waits until the loop above is done, so no act is skipped by shifting indexes.
        // The plain pointers in finished serve within this call alone.
        for (const BackgroundAct* act : finished) {
            auto found = std::find_if(bgActions_.begin(), bgActions_.end(),
                                      [act](const BackgroundActPtr& held) { return held.get() == act; });
            if (found != bgActions_.end()) bgActions_.erase(found);
        }
    }
    ctx_->NextTick();
}

void LocalContextPlayer::Play(const Tools::WaitState& waitState) {
    waitState.OnStart(*ctx_);
    const int32_t time = waitState.time();
    int32_t i = 0;
    // With a time of 5 and a last act that ends on the second tick, two ticks run here and the
    // other 3 go to NextTicks at once.
    for (; i < time && !bgActions_.empty(); ++i) ExecuteTick();
    // With no background actions left a tick is the context's alone.
    if (i < time) ctx_->NextTicks(time - i);
    waitState.OnFinish(*ctx_);
}

void LocalContextPlayer::Play(StepSequence steps) {
    if (steps.IsNull()) return;
    while (steps.MoveNext()) {
        StepItem& step = steps.Current();
        if (auto* wait = std::get_if<WaitStatePtr>(&step.item)) {
            if (*wait) Play(**wait);
        } else {
            // A step is a wait; a sequence inside a sequence is none of the steps
            // this player knows.
            throw Core::Utils::InvalidOperationError("Unknown action to yield: StepSequence");
        }
    }
}

void LocalContextPlayer::PlayZevIdle(const Tools::WaitState& waitState, ActResult& actResult) {
    Play(waitState);
    // Reached after the wait has played in full, so a wait that throws adds no idle time.
    actResult.zevIdleTime += waitState.time();
}

}  // namespace Model::Director::Scenario

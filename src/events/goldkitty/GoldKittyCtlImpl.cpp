/*
 * Maps the kitty's score to its bar, derives its state and opens its popup. UpdateState drives the
 * rest: it finds or renews the event, then recomputes the state the popup checks read. The routine
 * step runs it first, then plays the icon's animation, then lets the popup open by itself. Outside
 * UpdateState the state is a stored value, so a score gained meanwhile shows in it only after the
 * next update.
 */
#include "events/goldkitty/GoldKittyCtlImpl.h"

#include <algorithm>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/HappeningCommandRunner.h"
#include "events/HappeningModule.h"
#include "events/HappeningRules.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/engine/Interacts.h"

namespace Core::AppModule::Happenings::GoldKitty {
namespace {

const Core::Utils::Log& ctlLog() {
    static const Core::Utils::Log logger("GoldKittyCtlImpl");
    return logger;
}

}  // namespace

double GoldKittyCtl::SliderValue(int32_t score, int32_t minGoal, int32_t maxGoal) {
    // Also keeps a zero minimum out of the division: the next line divides only when 0 < score <=
    // minGoal.
    if (score <= 0) return 0;
    if (score <= minGoal) return score * minGoalSliderValue / minGoal;
    // A kitty whose two goals are one is full as soon as it passes them.
    if (maxGoal <= minGoal) return 1;
    // With goals 100 and 200, a score of 150 gives 0.6 + 50 * 0.4 / 100 = 0.8; scores past 200 are
    // capped at 1.
    return std::min(1.0, minGoalSliderValue + (score - minGoal) * (1 - minGoalSliderValue) / (maxGoal - minGoal));
}

Core::App& GoldKittyCtlImpl::app() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    if (!held) throw Core::Utils::NullReferenceError("The application record is not set");
    return *held;
}

// The pointer leads into the held event's definition, so fetch it again after UpdateState, which
// can replace or drop that event.
const Model::Happenings::HappeningMetaGoldKitty* GoldKittyCtlImpl::section() const {
    if (!happening || !happening->meta || !happening->meta->goldKitty) return nullptr;
    return &*happening->meta->goldKitty;
}

int32_t GoldKittyCtlImpl::minGoal() const { return section() ? section()->minValue : 0; }

int32_t GoldKittyCtlImpl::maxGoal() const { return section() ? section()->maxValue : 0; }

std::optional<std::string> GoldKittyCtlImpl::productId() const {
    if (!section()) return std::nullopt;
    return section()->productId;
}

Model::Players::PlayerItemId GoldKittyCtlImpl::scoreItem() const {
    return section() ? section()->scoreItem : Model::Players::PlayerItemId::piggyScore3;
}

int32_t GoldKittyCtlImpl::currentScoreAmount() const {
    // Reads the proxy directly because app() throws without an application record, while this
    // query answers 0.
    Model::Players::Player* player = appProxy && appProxy->app() ? appProxy->app()->player() : nullptr;
    if (!section() || !player) return 0;
    return player->items.GetAmount(section()->scoreItem);
}

State GoldKittyCtlImpl::GetState() const {
    if (!section() || !happening->state ||
        happening->meta->IsFinished(*happening->state, Core::Utils::ServerTime::GetTimeUnixSeconds()))
        return State::inactive;
    // With goals 100 and 200: 99 accumulates, 100 to 199 is minGoal, 200 is full. If both goals
    // are equal, minGoal is never returned.
    const int32_t score = currentScoreAmount();
    if (score < minGoal()) return State::accumulate;
    if (score >= maxGoal()) return State::full;
    return State::minGoal;
}

void GoldKittyCtlImpl::UpdateState() {
    const State previous = current;
    Core::App& application = app();
    if (!happening) {
        current = State::inactive;
        if (application.happeningModule)
            happening = application.happeningModule->GetOrActivateHappening(Model::Happenings::HappeningType::goldKitty);
        // Set only when no event was held, so a newly found kitty starts with no gain to animate;
        // later gains leave this value behind until SetVisualScoreAmount.
        visualScore = currentScoreAmount();
    }
    if (happening) happening = Model::Happenings::Renew(*happening, application);
    current = GetState();
    if (current != previous) ctlLog().info("Switched state " + ToString(previous) + " => " + ToString(current));
    // Dropped after the state is logged, so the next update searches for an event again.
    if (current == State::inactive) happening.reset();
}

bool GoldKittyCtlImpl::hasImportantChanges() const {
    if (current != State::minGoal && current != State::full) return false;
    // The two states passed above come only from GetState with an event and its record present,
    // which is what allows this dereference. A stored 2 (minGoal) with current 3 (full) counts as
    // a change.
    const auto& stored = happening->state->lastPopupState;
    return !stored || *stored != static_cast<int32_t>(current);
}

std::optional<Platform::Task<void>> GoldKittyCtlImpl::MaybeOpenPopup() {
    if (current == State::inactive) return std::nullopt;
    if (hasImportantChanges()) return ShowPopup(true);
    if (happening->state->IsHappeningPopupCanBeShownDailyAndNotFinished(*happening->meta,
                                                                        Core::Utils::ServerTime::GetTimeUnixSeconds()))
        return ShowPopup(true);
    return std::nullopt;
}

Platform::Task<void> GoldKittyCtlImpl::ShowPopup(bool automatic) {
    if (!happening) return Platform::CompletedTask();
    // Recorded before the views are asked, with the state number that hasImportantChanges later
    // compares, so the same state does not open the popup by itself twice on that ground.
    commands->PopupShown(happening->meta->id, static_cast<int32_t>(current));
    if (!views) return Platform::CompletedTask();
    return views->ShowPopup(automatic);
}

void GoldKittyCtlImpl::OnIconBtnClick() { ShowPopup(false).Forget(); }

Platform::Task<void> GoldKittyCtlImpl::RunRoutineUpdate() {
    UpdateState();
    if (!views || !views->hotelViewExists()) co_return;
    co_await views->PlayIconAction();
    if (auto popup = MaybeOpenPopup()) {
        // The chain closes the routines' input after each step: the popup's close
        // button and veil would not hear the player.
        Core::Utils::Engine::Interacts::Enable(Core::Utils::Engine::InteractContext::appRoutines);
        // Waiting here holds the routine step until the popup has left the queue.
        co_await *popup;
    }
}

}  // namespace Core::AppModule::Happenings::GoldKitty

/*
 * Keeps the marathon button in step with the controller and plays its count-up. Init stores the
 * controller, binds the click and starts a loop that calls UpdateState once a second. UpdateState
 * redraws from the controller's visual score and place, which may lag behind the real ones.
 * PlayProgressAnim moves those visual values to the real ones frame by frame, with IconCountUp
 * giving the value at each moment, and holds the loop's redraws back meanwhile.
 */
#include "ui/popups/marathon/MarathonIconBtn.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "events/marathon/MarathonCtl.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"

namespace View::Popups::Marathon {
namespace {

using Core::AppModule::Happenings::Marathon::State;

void SetText(Platform::Text* text, std::string value) {
    if (!text) return;
    // The key goes first, because the value is finished text and not a text to look up.
    text->key.clear();
    text->SetText(std::move(value));
}

void SetActive(Platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Share of the tween done: 0 up to t = 1.0, 0.5 at 1.375, and 1 from 1.75 on, so a frame that
// overshoots the end can't overshoot the value.
float Progress(float t) { return std::clamp((t - IconCountUp::startAt) / IconCountUp::tweenDuration, 0.0f, 1.0f); }

}  // namespace

float IconCountUp::ScoreAt(float t) const {
    if (!countsScore) return toScore;
    return fromScore + (toScore - fromScore) * Progress(t);
}

// Going from place 12 to 5, t = 1.375 gives 8.5 and shows 8. Without a place tween the result is
// toPlace at any time.
int32_t IconCountUp::PlaceAt(float t) const {
    const float place = countsPlace ? fromPlace + (toPlace - fromPlace) * Progress(t) : toPlace;
    return static_cast<int32_t>(std::trunc(place));
}

void MarathonIconBtn::Init(Core::App& owner, Core::AppModule::Happenings::Marathon::MarathonCtl& controller) {
    // A set ctl marks the button as initialised; a second pass would add another click
    // subscription and another refresh loop.
    if (ctl) return;
    app = &owner;
    ctl = &controller;
    if (auto* button = btn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] {
            if (ctl) ctl->OnIconBtnClick(tooltipAnchor.Get());
        }));
    UpdateState();
    RefreshEverySecond().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> MarathonIconBtn::RefreshEverySecond() {
    const Platform::CancellationToken token = gameObject().DestroyToken();
    const Platform::Ref<MarathonIconBtn> self(this);
    // The loop ends with the object's destruction, not with its hiding, so a button that
    // UpdateState hid for want of a target can come back at a later tick.
    while (self && !token.IsCancellationRequested()) {
        co_await Platform::Delay(1, token);
        if (!self) co_return;
        // During the count-up PlayProgressAnim does the redrawing itself.
        if (!animating) UpdateState();
    }
}

void MarathonIconBtn::UpdateState() {
    if (!ctl) return;
    const auto target = ctl->iconBtnTarget();
    gameObject().SetActive(target.has_value());
    if (!target) return;
    const bool likes = *target == Model::Happenings::MarathonTarget::likes;
    SetActive(likesIcon.Get(), likes);
    SetActive(smilesIcon.Get(), !likes);
    const State state = ctl->state();
    const bool qualifying = state == State::qualification;
    if (auto* bar = progressSlider.Get()) {
        bar->gameObject().SetActive(qualifying);
        // At least 1, so that a goal of 0 still leaves the bar a range to fill.
        const int32_t goal = std::max(1, ctl->minGoal());
        bar->maxValue = static_cast<float>(goal);
        // The bar takes the fractional score to move smoothly, while the text below shows the
        // whole one. Both stop at the goal: 63 points of 50 read "50 / 50".
        bar->SetValueWithoutNotify(std::min(ctl->iconVisualScoreFloat(), static_cast<float>(goal)));
    }
    SetText(progressTxt.Get(), std::to_string(std::min(ctl->minGoal(), ctl->iconVisualScore())) + " / " + std::to_string(ctl->minGoal()));
    SetActive(progressGiftBox.Get(), qualifying && ctl->lastPopupState() < 10);
    // A missing place and place 0 both count as not placed.
    const bool placed = state == State::active && ctl->iconVisualPlace().value_or(0) > 0;
    SetActive(placePane.Get(), placed);
    if (auto* results = resultsTxt.Get()) results->gameObject().SetActive(state == State::rewardingApproved);
    UpdatePlaceTxt();
}

void MarathonIconBtn::UpdatePlaceTxt() {
    if (!ctl) return;
    const int32_t place = ctl->iconVisualPlace().value_or(0);
    SetText(placeTxt.Get(), place > 0 ? std::to_string(place) : std::string());
}

void MarathonIconBtn::HideGiftBox() { SetActive(progressGiftBox.Get(), false); }

Platform::Task<void> MarathonIconBtn::PlayProgressAnim() {
    // Brings the panes to the current phase first, since the two activeSelf checks below decide
    // from them what is animated on screen.
    UpdateState();
    if (!ctl) co_return;
    const bool updatePlace = placePane.Get() && placePane.Get()->activeSelf();
    const bool progressShown = progressSlider.Get() && progressSlider.Get()->gameObject().activeSelf();
    IconCountUp countUp;
    const int32_t realPlace = ctl->realPlace();
    // The place counts only from a shown place to a different, known one; a real place of 0 means
    // there is none to count to.
    if (const auto shown = ctl->iconVisualPlace(); shown && realPlace != 0 && *shown != realPlace) {
        countUp.countsPlace = true;
        countUp.fromPlace = static_cast<float>(*shown);
    }
    countUp.toPlace = static_cast<float>(realPlace);
    countUp.countsScore = progressShown;
    countUp.fromScore = static_cast<float>(ctl->iconVisualScore());
    countUp.toScore = static_cast<float>(ctl->realScore());
    const Platform::CancellationToken token = gameObject().DestroyToken();
    const Platform::Ref<MarathonIconBtn> self(this);
    animating = true;
    // With nothing to count Duration is 0, so the loop is skipped and the end values below are set
    // at once.
    for (float t = 0; t < countUp.Duration();) {
        co_await Platform::NextFrame(token);
        // The button may have been destroyed during the wait, so self is tested before any member
        // is touched.
        if (!self || !ctl) co_return;
        t += Platform::Time::deltaTime();
        if (countUp.countsPlace) {
            ctl->SetIconVisualPlace(countUp.PlaceAt(t));
            if (updatePlace) UpdatePlaceTxt();
        }
        if (countUp.countsScore) {
            const float score = countUp.ScoreAt(t);
            ctl->SetIconVisualScore(static_cast<int32_t>(std::trunc(score)));
            ctl->SetIconVisualScoreFloat(score);
            UpdateState();
        }
    }
    animating = false;
    // Place end, then score end.
    ctl->SetIconVisualPlace(realPlace == 0 ? std::nullopt : std::optional<int32_t>(realPlace));
    if (updatePlace) UpdatePlaceTxt();
    // Sets the exact end score, also when the bar was hidden and the loop never counted it.
    ctl->SetIconVisualScore(ctl->realScore());
    ctl->SetIconVisualScoreFloat(static_cast<float>(ctl->realScore()));
    UpdateState();
}

void MarathonIconBtn::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MarathonIconBtn>("MarathonIconBtn")
        .Field("btn", &MarathonIconBtn::btn)
        .Field("likesIcon", &MarathonIconBtn::likesIcon)
        .Field("smilesIcon", &MarathonIconBtn::smilesIcon)
        .Field("progressSlider", &MarathonIconBtn::progressSlider)
        .Field("progressTxt", &MarathonIconBtn::progressTxt)
        .Field("progressGiftBox", &MarathonIconBtn::progressGiftBox)
        .Field("placePane", &MarathonIconBtn::placePane)
        .Field("placeTxt", &MarathonIconBtn::placeTxt)
        .Field("resultsTxt", &MarathonIconBtn::resultsTxt)
        .Field("tooltipAnchor", &MarathonIconBtn::tooltipAnchor);
}

}  // namespace View::Popups::Marathon

/*
 * Turns the player's lives into texts once a second and lets flying hearts take over the timer for
 * a while. ShownFor works out the state, Show puts it on the pane, and RefreshEverySecond repeats
 * this through UpdateLives. During a flight RunPaused switches `updateEnabled` off, and the
 * animator's `number`, which holds seconds, drives SetUnlimitedSeconds instead. Init must come
 * before the pane can refresh or answer a tap, as both need `app`.
 */
#include "ui/screens/fly/LivesPane.h"

#include <chrono>
#include <string>

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TimeFormatUtils.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyGroupAnimatorImpl.h"

namespace View::Components {
namespace {

using Core::Nls::TextId;
using Core::Utils::TimeFormatUtils;

constexpr float refreshSeconds = 1;
constexpr float tooltipSeconds = 5;
constexpr int secondsPerHeart = 60;

// Without shortcuts the maximum is that of MaxLives(false).
int32_t MaxLivesOf(const Core::App& app) {
    return app.shortcuts ? app.shortcuts->maxLives() : Model::Players::SubStates::PlayerLives::MaxLives(false);
}

std::string Clock(int64_t seconds) { return TimeFormatUtils::FormatMaybeHourMinSec(std::chrono::seconds(seconds)); }

void SetText(const Platform::Ref<Platform::Text>& target, std::string value) {
    if (auto* text = target.Get()) {
        text->key.clear();
        text->SetText(std::move(value));
    }
}

}  // namespace

// Uses only its arguments and takes the time from the caller, so the result does not depend on the
// pane. In the unlimited case `lives` stays 0, so a reader must look at `unlimited` first.
LivesPane::Shown LivesPane::ShownFor(Model::Players::SubStates::PlayerLives& lives, int32_t maxLives,
                                     int64_t nowSeconds) {
    const Model::Players::SubStates::PlayerLives::TimeContext context(lives, maxLives, nowSeconds);
    Shown shown;
    if (context.IsUnlimitedLives()) {
        shown.unlimited = true;
        shown.unlimitedSeconds = context.GetSecondsOfRemainUnlimited();
        shown.timer = Clock(shown.unlimitedSeconds);
        shown.tooltip = TextId::Tooltips_livesIconInfinite.GetText();
        return shown;
    }
    shown.lives = context.GetCurrentLives();
    const auto toNext = context.GetSecondsLeftToNextLife();
    // The time to the next life may be absent, so it is read only after this test; without it the
    // pane shows the full text, as it does at or above the maximum.
    if (shown.lives < maxLives && toNext) {
        shown.timer = Clock(*toNext);
        shown.tooltip = TextId::Tooltips_livesIconNotAll.GetText(shown.timer);
    } else {
        shown.timer = TextId::LivesPane_full.GetText();
        shown.tooltip = TextId::Tooltips_livesIconAll.GetText();
    }
    return shown;
}

void LivesPane::Awake() {
    auto* animator = defaultFlyGroupAnimator.Get();
    if (!animator) return;
    Platform::ObjectSubscriptions::Bind(*this, animator->number.Subscribe([this](int seconds) {
        // Zero is passed over because SetUnlimitedSeconds hides the lives count, which must stay
        // for a player without unlimited lives.
        if (seconds > 0) SetUnlimitedSeconds(seconds);
    }));
    // Whole minutes only: 1800 seconds ask for 30 hearts, 90 for 1 and 59 for 0.
    animator->itemsFromDelta = [](int seconds) { return seconds / secondsPerHeart; };
}

void LivesPane::Init(Core::App& owner) {
    app = &owner;
    if (!owner.player()) throw Core::Utils::NullReferenceError("The player is not loaded");
    if (auto* button = rootClickable.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { OnClick(); }));
    UpdateLives();
    // The flag is never cleared, so a repeated Init does not start a second loop.
    if (!refreshing) {
        refreshing = true;
        RefreshEverySecond().Forget(Platform::CancelReport::ignore);
    }
}

// The loop has no exit of its own: it ends when the destroy token cancels the delay, and Forget
// ignores that cancellation. The token is fetched before the first wait, and the pane is looked up
// again after each one, since it may have gone meanwhile.
Platform::Task<void> LivesPane::RefreshEverySecond() {
    Platform::Ref<LivesPane> self(this);
    auto token = gameObject().DestroyToken();
    while (true) {
        co_await Platform::Delay(refreshSeconds, token);
        if (auto* pane = self.Get()) pane->UpdateLives();
    }
}

void LivesPane::UpdateLives() {
    // While a group flies, a refresh would overwrite the timer that the landing hearts are
    // counting up.
    if (!updateEnabled || !app || !app->player()) return;
    Show(ShownFor(app->player()->lives, MaxLivesOf(*app), Core::Utils::ServerTime::GetTimeUnixSeconds()));
}

void LivesPane::Show(const Shown& shown) {
    // Set here and not in SetUnlimitedSeconds, which also runs for each step of a flight; the
    // field thus stays at what the last refresh showed.
    lastUnlimitedSeconds = 0;
    if (shown.unlimited) {
        SetUnlimitedSeconds(shown.unlimitedSeconds);
        lastUnlimitedSeconds = shown.unlimitedSeconds;
    } else {
        if (auto* unlimited = unlimitedIcon.Get()) unlimited->SetActive(false);
        if (auto* count = countTxt.Get()) count->gameObject().SetActive(true);
        SetText(countTxt, std::to_string(shown.lives));
        SetText(timerTxt, shown.timer);
    }
    // Notifies even when the text is unchanged. An open tooltip reads this property, so its
    // countdown follows each refresh.
    tooltipTxt.SetValueAndForceNotify(shown.tooltip);
}

void LivesPane::SetUnlimitedSeconds(int64_t seconds) {
    if (auto* unlimited = unlimitedIcon.Get()) unlimited->SetActive(true);
    if (auto* count = countTxt.Get()) count->gameObject().SetActive(false);
    SetText(timerTxt, Clock(seconds));
}

void LivesPane::OnClick() {
    if (!app || !app->player()) return;
    // Worked out afresh, as the texts on the pane can be a second old, or older while a flight has
    // paused the refresh.
    const Model::Players::SubStates::PlayerLives::TimeContext context(app->player()->lives, MaxLivesOf(*app),
                                                                      Core::Utils::ServerTime::GetTimeUnixSeconds());
    if (context.IsZeroLives()) {
        if (openNoLivesPopup) openNoLivesPopup(*app);
        return;
    }
    ShowTooltip();
}

void LivesPane::ShowTooltip() {
    auto* anchor = dynamic_cast<Platform::RectTransform*>(&transform());
    if (!anchor) return;
    Core::UI::Pref::Tooltips::FlexibleTooltipData data;
    data.showArrow = false;
    using Core::UI::Pref::Tooltips::SimpleFlexibleTextTooltip;
    // The result may be null, for instance when the tooltip is already shown, and then nothing is
    // started.
    if (auto* tooltip =
            Core::UI::Pref::Tooltips::FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<SimpleFlexibleTextTooltip>(
                *anchor, data))
        tooltip->Init(tooltipTxt.AsReadOnly(), tooltipSeconds).ShowTooltip();
}

Platform::Task<void> LivesPane::RunItemsAnim(const Core::Components::Fx::FlyIcons::FlyGroup& group) {
    return RunPaused(defaultFlyGroupAnimator.Get(), group);
}

Platform::Task<void> LivesPane::RunBigHeartAnim(const Core::Components::Fx::FlyIcons::FlyGroup& group) {
    return RunPaused(bigHeartFlyGroupAnimator.Get(), group);
}

// Takes the group by value: the coroutine keeps its own copy while suspended, when the caller's
// reference may no longer be valid.
Platform::Task<void> LivesPane::RunPaused(Core::Components::Fx::FlyIcons::FlyGroupAnimatorImpl* animator,
                                          Core::Components::Fx::FlyIcons::FlyGroup group) {
    if (!animator) co_return;
    Platform::Ref<LivesPane> self(this);
    updateEnabled = false;
    try {
        // A cancelled flight is swallowed, so it ends like a finished one and refreshing resumes
        // below.
        co_await animator->RunItemsAnim(group);
    } catch (const Platform::OperationCanceledError&) {
    }
    // The pane may have been destroyed during the flight, so it is reached through the reference
    // and not through `this`.
    if (auto* pane = self.Get()) pane->updateEnabled = true;
}

void LivesPane::Register(Platform::ComponentRegistry& registry) {
    registry.Add<LivesPane>("LivesPane")
        .Field("rootClickable", &LivesPane::rootClickable)
        .Field("countTxt", &LivesPane::countTxt)
        .Field("timerTxt", &LivesPane::timerTxt)
        .Field("unlimitedIcon", &LivesPane::unlimitedIcon)
        .Field("defaultFlyGroupAnimator", &LivesPane::defaultFlyGroupAnimator)
        .Field("bigHeartFlyGroupAnimator", &LivesPane::bigHeartFlyGroupAnimator);
}

}  // namespace View::Components

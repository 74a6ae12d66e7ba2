/*
 * Shows the cascade's slots, goal and time left, and closes itself when the event is over. Init
 * fills the slots once, sets state, buttons and slider, and starts two coroutines: one places the
 * strip at the end of the frame, the other refreshes timer and state once a second. UpdateState is
 * the hub of the refresh: it derives cascadePopupState from the current slot, lets MaybeClosePopup
 * override it by the clock, and then redraws the texts. The progress data is read afresh from the
 * controller, which must outlive the popup.
 */
#include "ui/popups/cascade/CascadeMainPopup.h"

#include <string>

#include "common/App.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/cascade/CascadeCtl.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/cascade/CascadeEventEnd.h"
#include "ui/popups/cascade/CascadeProgressBar.h"
#include "ui/popups/cascade/CascadeSliderIndicators.h"
#include "ui/popups/cascade/CascadeSlot.h"

namespace View::Popups::Cascade {
namespace {

using Core::AppModule::Happenings::Cascade::CascadeInfo;
using Core::AppModule::Happenings::Cascade::CascadeType;

}  // namespace

CascadeMainPopup& CascadeMainPopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<CascadeMainPopup>();
}

std::shared_ptr<Core::UI::UIOptions> CascadeMainPopup::uiOptions() const {
    auto options = std::make_shared<Core::UI::UIOptions>();
    options->hideUIGroup = true;
    return options;
}

const CascadeInfo* CascadeMainPopup::currentCascade() const { return ctl ? ctl->currentCascade() : nullptr; }

// Slot ids count from 0, so 0 means the first slot and is also the answer without event data.
int32_t CascadeMainPopup::currentSlotId() const {
    if (!ctl || !ctl->ah() || !ctl->ah()->state) return 0;
    return ctl->ah()->state->cascade.currentSlotId;
}

CascadeMainPopup& CascadeMainPopup::Init(Core::App& owner, Core::AppModule::Happenings::Cascade::CascadeCtl& controller) {
    app = &owner;
    ctl = &controller;
    if (auto* bar = cascadeProgressBar.Get()) bar->Init(owner);
    FillSlots();
    // Comes before UpdateSlider, which reads the popup state set here.
    UpdateState();
    UpdateButtons();
    UpdateSlider(true);
    if (cascadePopupState == CascadePopupState::finished)
        if (auto* s = slider.Get()) s->SetValueWithoutNotify(1);
    PlaceStripAtEndOfFrame().Forget(Platform::CancelReport::ignore);
    UpdateTimer();
    UpdateState();
    RefreshEverySecond().Forget(Platform::CancelReport::ignore);
    Initialized();
    return *this;
}

void CascadeMainPopup::FillSlots() {
    const CascadeInfo* cascade = currentCascade();
    if (!cascade || !app) return;
    const int32_t current = currentSlotId();
    // The rewards decide how many slots are filled. Rewards beyond the popup's slots or indicators
    // are skipped, and views beyond the rewards stay as they are. Indicators count from 1, so
    // index 0 is labelled 1.
    for (size_t i = 0; i < cascade->cascadeRewards.size(); ++i) {
        const auto& reward = cascade->cascadeRewards[i];
        const CascadeSlotState state = SlotStateOf(static_cast<int32_t>(i), current);
        if (i < slots.size())
            if (auto* slot = slots[i].Get()) slot->Init(*app, state, reward.type, reward.rewardSkin, reward.rewards);
        if (i < indicators.size())
            if (auto* mark = indicators[i].Get()) mark->Init(state, std::to_string(i + 1));
    }
}

// Ids run from 0 to SlotCount() - 1, so with twenty slots an id of 20 means that all are done.
// MaybeClosePopup may still turn inProgress into finished when the time is up, so the texts come
// last to match the result.
void CascadeMainPopup::UpdateState() {
    const CascadeInfo* cascade = currentCascade();
    cascadePopupState = cascade && currentSlotId() >= cascade->SlotCount() ? CascadePopupState::finished
                                                                           : CascadePopupState::inProgress;
    MaybeClosePopup();
    UpdateTextsAndBtn(currentSlotId());
}

void CascadeMainPopup::MaybeClosePopup() {
    if (!ctl || !IsCascadeOver(*ctl)) return;
    cascadePopupState = CascadePopupState::finished;
    // Tried again on each tick of the refresh, so a popup that cannot finish yet is closed on a
    // later one.
    if (!IsFinishingOrFinished() && CanFinish()) HideAndClose();
}

void CascadeMainPopup::UpdateTextsAndBtn(int32_t slot) {
    const CascadeInfo* cascade = currentCascade();
    if (!cascade) return;
    const bool multi = cascade->type == CascadeType::multi;
    if (auto* text = header.Get()) {
        text->key.clear();
        text->SetText(TextIdFn::CascadeTitle(ToString(cascade->type)).GetText());
    }
    std::optional<std::string> goalKey;
    if (multi) {
        // With all slots done the id is one past the last, so the last slot's target is shown: id
        // 20 of 20 gives 19.
        const int32_t shown = cascadePopupState == CascadePopupState::finished ? slot - 1 : slot;
        if (const auto target = cascade->GetSlotTargetOrNull(shown)) goalKey = std::string(TextIdFn::CascadesTarget(ToString(*target)).key);
    } else {
        goalKey = cascade->mainPopupGoalText;
    }
    if (auto* text = description.Get()) {
        // Without a goal text the whole object is hidden, so no earlier text stays in view.
        text->gameObject().SetActive(goalKey.has_value());
        if (goalKey) {
            text->key.clear();
            text->SetText(Core::Nls::TextId0(*goalKey).GetRawText());
        }
    }
}

void CascadeMainPopup::UpdateTimer() {
    if (auto* text = timer.Get()) {
        text->key.clear();
        text->SetText(ctl ? CascadeTimeLeft(*ctl) : std::string());
    }
}

void CascadeMainPopup::UpdateSlider(bool) {
    auto* s = slider.Get();
    if (!s) return;
    // Slot 1 stands at 0 and slot 5 at 4 * 0.0525 = 0.21. The finished state then overrides this
    // with a full slider.
    s->SetValueWithoutNotify(static_cast<float>(currentSlotId() - 1) * cascadeSliderStep);
    if (cascadePopupState == CascadePopupState::finished) s->SetValueWithoutNotify(1);
}

// Adds to the subscriptions without clearing them, so it must run once per popup; a second run
// would make one press act twice.
void CascadeMainPopup::UpdateButtons() {
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { HideAndClose(); });
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { HideAndClose(); });
    if (auto* button = infoBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OpenStartPopup(); });
}

void CascadeMainPopup::OpenStartPopup() {
    // Once the popup is closing or the cascade is finished, the info button does nothing.
    if (!ctl || IsFinishingOrFinished() || cascadePopupState == CascadePopupState::finished) return;
    if (auto start = ctl->CreateCascadeStartPopup(false)) GoInAndClose(start);
}

Platform::Task<void> CascadeMainPopup::PlaceStripAtEndOfFrame() {
    const Platform::Ref<CascadeMainPopup> self(this);
    // The spacing is measured from the slots' real positions, so the reading waits for the end of
    // the frame in which the popup was set up. The popup may be destroyed meanwhile, hence the
    // check of self right after.
    co_await Platform::EndOfFrame(gameObject().DestroyToken());
    if (!self || slots.size() < 2 || !slots[0].Get() || !slots[1].Get()) co_return;
    auto* strip = scrollContent.Get();
    if (!strip) co_return;
    const float spacing = slots[1].Get()->transform().localPosition().x - slots[0].Get()->transform().localPosition().x;
    const Platform::Vector3 at = strip->localPosition();
    // With slots 200 apart and slot 3 current, x is 60 - 200 * 4 = -740. The strip keeps its y.
    strip->SetLocalPosition({StripX(spacing, currentSlotId()), at.y, 0});
}

Platform::Task<void> CascadeMainPopup::RefreshEverySecond() {
    const Platform::Ref<CascadeMainPopup> self(this);
    const auto token = gameObject().DestroyToken();
    while (self && !self->IsFinishingOrFinished()) {
        co_await Platform::Delay(1.0f, token);
        // Checked again after the wait, because the popup can be closed or destroyed during that
        // second.
        if (!self || self->IsFinishingOrFinished()) break;
        self->UpdateTimer();
        // Comes last, as it may close the popup; the loop condition then ends the refresh.
        self->UpdateState();
    }
}

void CascadeMainPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<CascadeMainPopup>("CascadeMainPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("header", &CascadeMainPopup::header)
        .Field("timer", &CascadeMainPopup::timer)
        .Field("description", &CascadeMainPopup::description)
        .Field("slots", &CascadeMainPopup::slots)
        .Field("indicators", &CascadeMainPopup::indicators)
        .Field("scrollContent", &CascadeMainPopup::scrollContent)
        .Field("slider", &CascadeMainPopup::slider)
        .Field("cascadeProgressBar", &CascadeMainPopup::cascadeProgressBar)
        .Field("closeBtn", &CascadeMainPopup::closeBtn)
        .Field("infoBtn", &CascadeMainPopup::infoBtn);
}

}  // namespace View::Popups::Cascade

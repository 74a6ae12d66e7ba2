/*
 * Shows the golden safe in one of four states and handles its taps. The state isn't stored:
 * state() works it out from the road source on each call, and UpdateState turns on the matching
 * object. Init, the season pass change event and OnEnable each trigger that refresh. Collecting
 * and buying the ticket are left to the callbacks given to Init.
 */
#include "ui/popups/seasonpass/road/SeasonPassGoldenSafe.h"

#include <string>

#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappeningSeasonPassState.h"
#include "events/EventsHappenings.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/seasonpass/road/FurthestHotelCoin.h"
#include "ui/popups/seasonpass/road/RoadTooltips.h"

namespace View::Popups::SeasonPass::RewardRoad {

void SeasonPassGoldenSafe::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassGoldenSafe>("SeasonPassGoldenSafe")
        .Field("selfBtn", &SeasonPassGoldenSafe::selfBtn)
        .Field("collectBtn", &SeasonPassGoldenSafe::collectBtn)
        .Field("title", &SeasonPassGoldenSafe::title)
        .Field("lockedDescription", &SeasonPassGoldenSafe::lockedDescription)
        .Field("unlockedDescription", &SeasonPassGoldenSafe::unlockedDescription)
        .Field("lockedState", &SeasonPassGoldenSafe::lockedState)
        .Field("unlockedState", &SeasonPassGoldenSafe::unlockedState)
        .Field("readyForCollectState", &SeasonPassGoldenSafe::readyForCollectState)
        .Field("collectedState", &SeasonPassGoldenSafe::collectedState)
        .Field("buyGoldenTicketBtn", &SeasonPassGoldenSafe::buyGoldenTicketBtn)
        .Field("tooltipAnchor", &SeasonPassGoldenSafe::tooltipAnchor);
}

// The source and callbacks are stored before anything is subscribed or drawn, as UpdateState and
// UpdateTexts read the source. Call it once, since each call adds the tap handlers again.
void SeasonPassGoldenSafe::Init(Core::App& owner, SeasonPassRoadSource from, std::function<void()> buy,
                                std::function<void()> collect) {
    app = &owner;
    source = std::move(from);
    onBuyGoldenTicket = std::move(buy);
    onCollect = std::move(collect);
    if (auto* button = collectBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCollect(); });
    if (auto* button = selfBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnClick(); });
    if (auto* button = buyGoldenTicketBtn.Get())
        subscriptions += button->onClick.Subscribe([this] {
            if (onBuyGoldenTicket) onBuyGoldenTicket();
        });
    UpdateState();
    UpdateTexts();
    events.On<Model::GameEvents::Events::SeasonPassStateChangeEvent>(
        [this](const Model::GameEvents::Events::SeasonPassStateChangeEvent&) { UpdateState(); });
    inited = true;
}

// The order of checks matters. Collected comes before the ticket, so an emptied safe stays
// collected whatever the ticket says. With the ticket, a reached goal gives readyForCollect; a
// goal not reached, or a missing meta, gives unlocked. An unset collected flag counts as false.
SeasonPassGoldenSafe::State SeasonPassGoldenSafe::state() const {
    const auto* live = source.Live();
    if (!live) return State::locked;
    if (live->values.goldenSafeCollected.value_or(false)) return State::collected;
    if (!live->hasGoldenTicket()) return State::locked;
    return source.meta && live->IsGoldenSafeReached(*source.meta) ? State::readyForCollect : State::unlocked;
}

// Takes the state once and compares all four objects with it, so exactly one is meant to be on.
// For readyForCollect, the third is switched on and the other three off.
void SeasonPassGoldenSafe::UpdateState() {
    const State now = state();
    const auto show = [](const Platform::Ref<Platform::GameObject>& object, bool on) {
        if (auto* o = object.Get()) o->SetActive(on);
    };
    show(lockedState, now == State::locked);
    show(unlockedState, now == State::unlocked);
    show(readyForCollectState, now == State::readyForCollect);
    show(collectedState, now == State::collected);
}

// The texts don't depend on the state, so Init sets them once and the change event leaves them
// alone.
void SeasonPassGoldenSafe::UpdateTexts() {
    using Core::Nls::TextId;
    // The season's highest level goes into the unlocked text; without a meta or season data the
    // number is 0.
    const int32_t levels = source.meta && source.meta->seasonPass ? source.meta->seasonPass->MaxLevel() : 0;
    if (auto* text = title.Get()) text->SetText(TextId::SeasonPassScreen_goldenSafe_title.GetText());
    if (auto* text = lockedDescription.Get()) text->SetText(TextId::SeasonPassScreen_goldenSafe_locked_description.GetText());
    if (auto* text = unlockedDescription.Get())
        text->SetText(TextId::SeasonPassScreen_goldenSafe_unlocked_description.GetText(std::to_string(levels)));
    if (auto* button = buyGoldenTicketBtn.Get()) button->SetText(TextId::Universal_buy.GetText());
    if (auto* button = collectBtn.Get()) button->SetText(TextId::Universal_collect.GetText());
}

void SeasonPassGoldenSafe::OnCollect() {
    // The state is worked out again at the tap, so a button still visible after the safe was
    // collected doesn't call the callback a second time.
    if (state() == State::readyForCollect && onCollect) onCollect();
}

void SeasonPassGoldenSafe::OnClick() {
    // A collected safe has nothing left to preview. The app is checked because the coin lookup
    // takes it by reference.
    if (state() == State::collected || !app || !source.meta || !source.meta->seasonPass) return;
    if (auto* anchor = tooltipAnchor.Get())
        ShowRoadRewardsTooltip(FurthestHotelCoin(*app), *anchor, source.meta->seasonPass->goldenSafe.rewards,
                               Core::Nls::TextId::SeasonPassScreen_tooltip_openSafe.GetText());
}

void SeasonPassGoldenSafe::OnEnable() {
    // The object can be enabled before Init has supplied a source; the flag skips the refresh
    // until then, and Init does the first one itself.
    if (inited) UpdateState();
}

}  // namespace View::Popups::SeasonPass::RewardRoad

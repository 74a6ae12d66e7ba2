/*
 * Shows one booster before a level and tracks whether it is switched on. Init picks the booster,
 * draws its first state and subscribes to the buttons, the player's item count and the tutorial
 * events. From then on taps and lesson actions both end in OnIconClick, while changes of the count
 * go through UpdateCount. The drawing methods share locked, activated and shownCount. Until Init
 * has set app, the amount is 0.
 */
#include "ui/screens/hotelview/StartLevelBoosterPane.h"

#include <string>

#include "common/App.h"
#include "common/LessonSwitches.h"
#include "common/TutorAppFlags.h"
#include "data/player/Player.h"
#include "data/tables/Boosters.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Greyscale.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/Btn.h"
#include "platform/scene/RectTransform.h"
#include "ui/framework/tooltips/FlexibleTooltipData.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"

namespace View::Components {
namespace {

using Model::Players::PlayerItemId;

// The lesson actions that switch a booster on.
constexpr int32_t activateSpeedBooster = 92;
constexpr int32_t activateTimeBooster = 93;
constexpr int32_t activateMoneyBooster = 94;

// Action 93 gives timeBooster. An action for no booster gives nullopt, which equals no booster id,
// so the pane that compares the result ignores it.
std::optional<PlayerItemId> BoosterOfAction(int32_t action) {
    switch (action) {
        case activateSpeedBooster: return PlayerItemId::speedBooster;
        case activateTimeBooster: return PlayerItemId::timeBooster;
        case activateMoneyBooster: return PlayerItemId::moneyBooster;
        default: return std::nullopt;
    }
}

void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

// The tween may outlive its target, so both callbacks go through a Ref: a vanished target reads as
// scale 1 and is not written to.
Platform::Tween ScaleTo(Platform::Transform& target, float scale, float seconds) {
    Platform::Ref<Platform::Transform> ref(&target);
    return Platform::TweenManager::Main().To<Platform::Vector3>(
        [ref] { return ref ? ref->localScale() : Platform::Vector3{1, 1, 1}; },
        [ref](Platform::Vector3 value) {
            if (ref) ref->SetLocalScale(value);
        },
        Platform::Vector3{scale, scale, scale}, seconds);
}

}  // namespace

bool StartLevelBoosterPane::isTutorialFree() const {
    // Worked out afresh on every call, so the answer can change when a lesson starts or ends. Code
    // that needs the answer as it was at one moment has to store it, as OnIconClick does.
    return app && Core::AppModule::Tutorial::LessonSwitches(*app).tutorialBoosters.contains(booster);
}

int32_t StartLevelBoosterPane::GetAmount() const {
    const Model::Players::Player* player = app ? app->player() : nullptr;
    // With none owned and a lesson grant the result is 1, which is enough for OnIconClick to
    // switch the booster on.
    return (player ? player->items.GetAmount(booster) : 0) + (isTutorialFree() ? 1 : 0);
}

Platform::Transform& StartLevelBoosterPane::TooltipAnchor() const {
    return tooltipAnchor ? *tooltipAnchor.Get() : transform();
}

// Adds subscriptions and drops no earlier ones, so it expects one call per pane. A tap handled
// twice would toggle the booster on and straight off again.
void StartLevelBoosterPane::Init(Core::App& owner, PlayerItemId boosterId) {
    app = &owner;
    booster = boosterId;
    // Must come before UpdateCheckedState: it fills shownCount through UpdateCount, and
    // UpdateCheckedState reads it.
    SetLockedState(!Model::GameData::Boosters::IsBoosterAvailable(booster, app->shortcuts->levelCond()));
    UpdateCheckedState();
    if (auto* button = mainBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { OnIconClick(); }));
    if (auto* button = tooltipBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { ShowLockedTooltip(); }));
    // The callback ignores the value it is handed and asks GetAmount, so that a lesson's extra
    // booster stays in the number.
    if (Model::Players::Player* player = app->player())
        Platform::ObjectSubscriptions::Bind(
            *this, player->items.GetReactive(booster).Subscribe([this](const int32_t&) { UpdateCount(GetAmount(), true); }));
    Model::GameEvents::GameEventHandler::AddTo<Model::GameEvents::Events::TutorialActionEvent>(
        gameObject(), [this](const Model::GameEvents::Events::TutorialActionEvent& ev) {
            // OnIconClick toggles, so without the test of activated a repeated lesson action would
            // switch the booster off.
            if (BoosterOfAction(static_cast<int32_t>(ev.actionId)) == booster && !activated) OnIconClick();
        });
    Model::GameEvents::GameEventHandler::AddTo<Model::GameEvents::Events::TutorialItemAddedEvent>(
        gameObject(), [this](const Model::GameEvents::Events::TutorialItemAddedEvent& ev) {
            if (ev.itemId == booster) UpdateCount(GetAmount(), true);
        });
}

void StartLevelBoosterPane::SetLockedState(bool value) {
    locked = value;
    SetActive(lockIcon, locked);
    for (auto& grey : grayscaleGroup)
        if (auto* g = grey.Get()) g->factor = locked ? 1.0f : 0.0f;
    // The two buttons take turns: a locked pane ignores its main button and offers the tooltip
    // button, an unlocked one does the reverse.
    if (auto* button = mainBtn.Get()) button->SetInteractable(!locked);
    if (auto* button = tooltipBtn.Get()) button->gameObject().SetActive(locked);
    UpdateCount(GetAmount(), false);
}

void StartLevelBoosterPane::UpdateCheckedState() {
    SetActive(checkIcon, activated);
    SetActive(checkRound, activated);
    SetActive(countObj, !activated && shownCount != 0);
    SetActive(activeObjects, activated);
    SetActive(inactiveObjects, !activated);
}

// The icons follow n at once, but the number may not. Without animation, or without a label, the
// number and shownCount also change here; with it they change partway through the pulse, so
// countValue() still returns the old count until then.
void StartLevelBoosterPane::UpdateCount(int32_t n, bool withAnim) {
    SetActive(plusIcon, n == 0 && !locked && !activated);
    SetActive(countObj, n >= 1 && !locked && !activated);
    Platform::Text* text = countTxt.Get();
    if (!withAnim || !text) {
        if (text) {
            text->key.clear();
            text->SetText(std::to_string(n));
        }
        shownCount = n;
        return;
    }
    const Platform::TweenId id = Platform::TweenId(&gameObject());
    // The id comes from this pane's object, so a new count ends the pulse still running for the
    // old one; otherwise two sequences would scale the same label at once.
    Platform::TweenManager::Main().Kill(id);
    Platform::Ref<StartLevelBoosterPane> self(this);
    Platform::Ref<Platform::Text> textRef(text);
    Platform::Sequence seq = Core::Utils::Engine::TweenKeeper::Sequence(*this);
    seq.SetId(id);
    seq.AppendInterval(0.2f);
    seq.Append(ScaleTo(text->transform(), 2.5f, 0.35f));
    // Duration() is 0.2 + 0.35 = 0.55 s at this point, so the number changes at 0.45 s, just
    // before the label is largest. The shrinking step appended next still starts at 0.55 s and
    // ends at 0.9 s.
    seq.InsertCallback(seq.Duration() - 0.1f, [self, textRef, n] {
        if (!self || !textRef) return;
        textRef->key.clear();
        textRef->SetText(std::to_string(n));
        self->shownCount = n;
    });
    seq.Append(ScaleTo(text->transform(), 1, 0.35f));
    // A pulse killed halfway would leave the label enlarged, so its scale is put back to 1.
    seq.OnKill([textRef] {
        if (textRef) textRef->transform().SetLocalScale({1, 1, 1});
    });
}

void StartLevelBoosterPane::OnIconClick() {
    // An activated booster can always be put back.
    if (activated || GetAmount() > 0) {
        activated = !activated;
        // The grant is recorded at the moment of switching on, and switching off clears it. A
        // player who owns 2 and switches the booster on under a grant has shouldSpendItem() false,
        // even if the lesson ends before the level starts.
        activatedFree = activated && isTutorialFree();
        UpdateCheckedState();
    } else {
        onNotEnoughBooster.Invoke();
    }
}

void StartLevelBoosterPane::ShowLockedTooltip() {
    using namespace Core::UI::Pref::Tooltips;
    auto* source = dynamic_cast<Platform::RectTransform*>(&transform());
    // The tooltip needs a rectangle as its source, so a pane with a plain Transform shows none.
    if (!source) return;
    FlexibleTooltipData data;
    data.arrowDirection = TooltipArrowDirection::Bottom;
    data.showArrow = false;
    if (auto* tooltip = FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<SimpleFlexibleTextTooltip>(
            *source, data))
        tooltip->Init(Core::Nls::TextId::Tooltips_inactiveBooster.GetText(), 5).ShowTooltip();
}

void StartLevelBoosterPane::Register(Platform::ComponentRegistry& registry) {
    registry.Add<StartLevelBoosterPane>("StartLevelBoosterPane")
        .Field("mainBtn", &StartLevelBoosterPane::mainBtn)
        .Field("grayscaleGroup", &StartLevelBoosterPane::grayscaleGroup)
        .Field("tooltipAnchor", &StartLevelBoosterPane::tooltipAnchor)
        .Field("lockIcon", &StartLevelBoosterPane::lockIcon)
        .Field("plusIcon", &StartLevelBoosterPane::plusIcon)
        .Field("checkIcon", &StartLevelBoosterPane::checkIcon)
        .Field("checkRound", &StartLevelBoosterPane::checkRound)
        .Field("countObj", &StartLevelBoosterPane::countObj)
        .Field("activeObjects", &StartLevelBoosterPane::activeObjects)
        .Field("inactiveObjects", &StartLevelBoosterPane::inactiveObjects)
        .Field("countTxt", &StartLevelBoosterPane::countTxt)
        .Field("tooltipBtn", &StartLevelBoosterPane::tooltipBtn);
}

}  // namespace View::Components

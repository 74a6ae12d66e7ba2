/*
 * Shows the level number on the start button, together with its hard or normal look, the free-life
 * tag and the marathon badge. Init chooses the first number, and PlayNextLevelAnim later moves the
 * pane on to the current one. A tutorial can replace the number through a static value common to
 * all panes; SetTutorialLevelNum stores it and can refresh the enabled panes through a static
 * signal. Every change of number ends in SetLevelNum, which redraws the number, the look and the
 * tag together.
 */
#include "ui/screens/hotelview/StartLevelPane.h"

#include <string>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "data/player/Player.h"
#include "data/tables/LevelMetas.h"
#include "foundation/engine/animation/AnimatorExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/screens/hotelview/HudHooks.h"

namespace View::Components {
namespace {

std::optional<int32_t>& TutorialNumber() {
    static std::optional<int32_t> number;
    return number;
}

Platform::Signal<bool>& InternalUpdate() {
    static Platform::Signal<bool> signal;
    return signal;
}

void ShowNumber(Platform::Text* text, int32_t level) {
    if (!text) return;
    text->key.clear();
    text->SetText(std::to_string(level));
}

}  // namespace

void StartLevelPane::Awake() {
    if (auto* button = mainBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { onClick.Invoke(); }));
}

void StartLevelPane::OnEnable() {
    // The signal is static and outlives the panes, so the subscription is held only while this one
    // is enabled; OnDisable must drop it, as the callback holds a bare this.
    internalUpdate = InternalUpdate().Subscribe([this](bool withAnim) { InternalUpdateText(withAnim); });
}

void StartLevelPane::OnDisable() { internalUpdate.Dispose(); }

bool StartLevelPane::isTutorialDriven() const {
    const auto& lessonRunning = View::Screen::HudHooks::Installed().isLessonRunning;
    // Both conditions are needed: a number left set after its lesson has ended no longer counts,
    // and a lesson without a number leaves the player's own level on show.
    return TutorialNumber().has_value() && lessonRunning && lessonRunning();
}

void StartLevelPane::Init(Core::App& owner) {
    app = &owner;
    PrepareForNormalAnim();
    UpdateMarathonBadge();
}

// Uses app without a null check, so Init sets it first. After a chapter change the pane opens on
// chapterLevel, and PlayNextLevelAnim can then animate the step to the current level. A tutorial
// number takes precedence over this.
void StartLevelPane::PrepareForNormalAnim() {
    const auto& hotel = app->shortcuts->playerHotel();
    if (!hotel.IsChapterChanged() || isTutorialDriven())
        SetCurrentLevelNum();
    else
        SetLevelNum(hotel.chapterLevel);
}

void StartLevelPane::SetCurrentLevelNum() {
    if (isTutorialDriven()) {
        SetLevelNum(*TutorialNumber());
        return;
    }
    const Model::Players::Player* player = app ? app->player() : nullptr;
    // A player exists only when app does, so app needs no second check. Without a player the pane
    // shows 1.
    SetLevelNum(player ? app->shortcuts->playerHotel().level : 1);
}

void StartLevelPane::SetLevelNum(int32_t level) {
    shown = level;
    bool hard = false, costsNoLife = false;
    // A lesson's number below 1 names no level of the table: drawn as a normal one.
    if (app && app->player() && level >= 1) {
        // A level with no entry in the table leaves both flags false and is drawn as a normal
        // level without the free-life tag.
        auto meta = Model::Level::LevelMetas::Get(app->shortcuts->hotelId(), level);
        hard = meta && meta->hard();
        costsNoLife = meta && meta->tutorialLife();
    }
    if (auto* tag = freeLifeTag.Get()) tag->SetActive(costsNoLife);
    for (auto& object : hardGroup)
        if (auto* o = object.Get()) o->SetActive(hard);
    for (auto& object : normalGroup)
        if (auto* o = object.Get()) o->SetActive(!hard);
    // Both labels get the number, whichever group is active, so neither keeps an old one.
    ShowNumber(normalLevelTxt.Get(), level);
    ShowNumber(hardLevelTxt.Get(), level);
}

void StartLevelPane::UpdateMarathonBadge() {
    // Without appRoutines the badge is none, which hides both objects. Since one value is compared
    // with both kinds, at most one badge is on.
    const auto badge = app && app->appRoutines ? app->appRoutines->startButtonBadge()
                                               : Core::AppModule::Routines::StartButtonBadge::none;
    if (auto* like = marathonLikeBadge.Get()) like->SetActive(badge == Core::AppModule::Routines::StartButtonBadge::likes);
    if (auto* smile = marathonSmileBadge.Get())
        smile->SetActive(badge == Core::AppModule::Routines::StartButtonBadge::smiles);
}

// Waits a fixed 0.5 s, not for the number itself, which may take up to the 1 s timeout in
// SwitchTextWhenShrunk. Nothing of the pane is used after the delay, so no Ref is held.
Platform::Task<void> StartLevelPane::PlayNextLevelAnim() {
    if (isTutorialDriven()) co_return;
    InternalUpdateText(true);
    co_await Platform::Delay(0.5f);
}

void StartLevelPane::InternalUpdateText(bool withAnim) {
    // The text switch waits for a tag from the running clip, so without an active animator the
    // number is written directly.
    if (withAnim && animator && animator->isActiveAndEnabled()) {
        animator->SetTrigger(updateTextTrigger);
        SwitchTextWhenShrunk().Forget(Platform::CancelReport::ignore);
    } else {
        SetCurrentLevelNum();
    }
}

Platform::Task<void> StartLevelPane::SwitchTextWhenShrunk() {
    Platform::Ref<StartLevelPane> self(this);
    // InternalUpdateText has just checked the animator, which is why it is dereferenced below
    // without a test.
    Platform::Ref<Platform::Animator> anim(animator.Get());
    // The clip raises its tag once the old number has shrunk away; a clip that never
    // comes still gets the number written.
    co_await Core::Utils::Engine::AnimationTools::AnimatorExtensions::GetTaskTrigger(*anim, textSwitchTag)
        .TaskOrTimeout(1);
    // The number is read after the wait, so a tutorial number set in the meantime is the one
    // shown.
    if (self) SetCurrentLevelNum();
}

void StartLevelPane::SetInteraction(bool interactable) {
    if (auto* button = mainBtn.Get()) button->SetInteractable(interactable);
}

// The value is stored before the signal fires because the panes read it in their handlers. An
// empty value returns them to the player's level; with updateText false they keep the old number
// until their next refresh.
void StartLevelPane::SetTutorialLevelNum(std::optional<int32_t> value, bool withAnim, bool updateText) {
    TutorialNumber() = value;
    if (updateText) InternalUpdate().Invoke(withAnim);
}

std::optional<int32_t> StartLevelPane::tutorialLevelNum() { return TutorialNumber(); }

void StartLevelPane::Register(Platform::ComponentRegistry& registry) {
    registry.Add<StartLevelPane>("StartLevelPane")
        .Field("mainBtn", &StartLevelPane::mainBtn)
        .Field("animator", &StartLevelPane::animator)
        .Field("normalLevelTxt", &StartLevelPane::normalLevelTxt)
        .Field("hardLevelTxt", &StartLevelPane::hardLevelTxt)
        .Field("normalGroup", &StartLevelPane::normalGroup)
        .Field("hardGroup", &StartLevelPane::hardGroup)
        .Field("selfGroup", &StartLevelPane::selfGroup)
        .Field("marathonLikeBadge", &StartLevelPane::marathonLikeBadge)
        .Field("marathonSmileBadge", &StartLevelPane::marathonSmileBadge)
        .Field("freeLifeTag", &StartLevelPane::freeLifeTag);
}

}  // namespace View::Components

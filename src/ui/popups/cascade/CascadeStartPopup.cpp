/*
 * Creates and runs the start popup. Create picks the template by cascade type, and Init then
 * stores the controller, wires the buttons, fills the texts and the bar and starts a check that
 * repeats every second. The popup ends through HideAndClose, whether by the close button, the
 * veil, the play button or the end of the event; only play passes a follow-up that opens the start
 * level popup.
 */
#include "ui/popups/cascade/CascadeStartPopup.h"

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "common/Main.h"
#include "common/StartLevelCause.h"
#include "events/cascade/CascadeCtl.h"
#include "foundation/core/log/Errors.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/cascade/CascadeEventEnd.h"
#include "ui/popups/cascade/CascadeProgressBar.h"

namespace View::Popups::Cascade {
namespace {

using Core::AppModule::Happenings::Cascade::CascadeType;

void SetText(Platform::Text* text, std::string value) {
    if (!text) return;
    text->key.clear();
    text->SetText(std::move(value));
}

}  // namespace

// The controller must have a current cascade, as a null one throws just like a type without a
// template.
CascadeStartPopup& CascadeStartPopup::Create(Core::AppModule::Happenings::Cascade::CascadeCtl& ctl) {
    RegisterSystemPopups();
    const auto* cascade = ctl.currentCascade();
    if (!cascade) throw Core::Utils::ArgumentError("Invalid cascade type: none (argument: cascadeType)");
    switch (cascade->type) {
        case CascadeType::monoRoomColor: return Core::UI::Pref::PopupWrapper::Create<CascadeStartPopup>(monoTemplate);
        case CascadeType::multi: return Core::UI::Pref::PopupWrapper::Create<CascadeStartPopup>(multiTemplate);
    }
    // Reached only when the type matches neither case; the message carries its number.
    throw Core::Utils::ArgumentError(
        fmt::format("Invalid cascade type: {0} (argument: cascadeType)", static_cast<int32_t>(cascade->type)));
}

std::shared_ptr<Core::UI::UIOptions> CascadeStartPopup::uiOptions() const {
    auto options = std::make_shared<Core::UI::UIOptions>();
    options->hideUIGroup = true;
    return options;
}

// Meant to run once per popup, since each call adds button handlers and starts another check loop.
CascadeStartPopup& CascadeStartPopup::Init(Core::App& owner, Core::AppModule::Happenings::Cascade::CascadeCtl& controller,
                                           bool autoOpen, CascadePopupHost popupHost) {
    app = &owner;
    ctl = &controller;
    isAutoOpen = autoOpen;
    host = std::move(popupHost);
    // Read once and before UpdateTexts, which uses it; the popup keeps this slot even if the
    // controller moves on.
    currentSlotId = controller.currentSlotId();
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { HideAndClose(); });
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { HideAndClose(); });
    if (auto* button = playBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnPlay(); });
    UpdateTexts();
    if (auto* bar = cascadeProgressBar.Get()) bar->Init(owner);
    // Checks at once, so that an event that is already over needn't wait for the first second to
    // pass.
    MaybeClosePopup();
    CheckEverySecond().Forget(Platform::CancelReport::ignore);
    Initialized();
    return *this;
}

void CascadeStartPopup::UpdateTexts() {
    const auto* cascade = ctl ? ctl->currentCascade() : nullptr;
    if (!cascade) return;
    SetText(titleTxt.Get(), TextIdFn::CascadeTitle(ToString(cascade->type)).GetText());
    // Only the multi cascade looks up the target by slot: at slot 3 it reads slot 3's target,
    // while the other type reads slot 0's. Without a target the goal text stays as it was.
    const auto target = cascade->type == CascadeType::multi ? cascade->GetSlotTargetOrNull(currentSlotId)
                                                            : cascade->GetSlotTargetOrNull(0);
    if (target) SetText(goalTxt.Get(), TextIdFn::CascadesTarget(ToString(*target)).GetText());
    if (auto* button = playBtn.Get()) SetText(button->buttonText.Get(), Core::Nls::TextId::Universal_play.GetText());
}

void CascadeStartPopup::MaybeClosePopup() {
    // Skips a popup that is already closing or can't close yet; in the second case a later check
    // tries again.
    if (!ctl || IsFinishingOrFinished() || !CanFinish()) return;
    if (IsCascadeOver(*ctl)) HideAndClose();
}

Platform::Task<void> CascadeStartPopup::CheckEverySecond() {
    const Platform::CancellationToken token = gameObject().DestroyToken();
    const Platform::Ref<CascadeStartPopup> self(this);
    while (self && !token.IsCancellationRequested()) {
        co_await Platform::Delay(1, token);
        // The popup may have been destroyed during the wait, so this is tested before a member is
        // touched.
        if (!self) co_return;
        MaybeClosePopup();
    }
}

void CascadeStartPopup::OnPlay() {
    // A second tap while the popup is closing does nothing, so the level popup isn't requested
    // twice.
    if (IsFinishingOrFinished()) return;
    // The follow-up captures copies instead of the popup itself, so it doesn't depend on the popup
    // still existing when it runs.
    Core::App* owner = app;
    const bool automatic = isAutoOpen;
    auto skip = host.skipUpgradesPopupNextTime;
    HideAndClose([owner, automatic, skip] {
        // The host's callback is called only for a popup that opened by itself, and only if the
        // host supplied one.
        if (automatic && skip) skip();
        if (!owner) return;
        if (Core::Main* main = owner->main()) main->ShowStartLevelPopup(View::Popups::StartLevelCause::cascadeStartPopup, nullptr, false);
        if (owner->appRoutines) owner->appRoutines->BreakChain();
    });
}

void CascadeStartPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<CascadeStartPopup>("CascadeStartPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("closeBtn", &CascadeStartPopup::closeBtn)
        .Field("playBtn", &CascadeStartPopup::playBtn)
        .Field("cascadeProgressBar", &CascadeStartPopup::cascadeProgressBar)
        .Field("titleTxt", &CascadeStartPopup::titleTxt)
        .Field("goalTxt", &CascadeStartPopup::goalTxt);
}

}  // namespace View::Popups::Cascade

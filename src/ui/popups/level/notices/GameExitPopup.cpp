/*
 * Implements two small popups that close on a button and then pass control on through a stored
 * callback. In both, Init stores the callback, fills the texts, subscribes the clicks and calls
 * Initialized last; the callback runs through CloseThenRun. The book popup also replaces the
 * closing animation with a fade, installed in InitBindings.
 */
#include "ui/popups/level/notices/GameExitPopup.h"

#include <utility>

#include "foundation/engine/TweenKeeper.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups {

void GameExitPopup::Init(Core::Main&, std::function<void()> finishLevel) {
    // Kept in a member because the exit handler reads it at the time of the click, long after Init
    // has returned.
    onFinishLevel = std::move(finishLevel);
    using Core::Nls::TextId;
    if (auto* t = titleTxt.Get()) t->SetText(TextId::GameExitPopup_title.GetText());
    if (auto* t = descriptionTxt.Get()) t->SetText(TextId::GameExitPopup_description.GetText());
    if (auto* b = continueBtn.Get()) b->SetText(TextId::Universal_continue.GetText());
    if (auto* b = exitBtn.Get()) b->SetText(TextId::Universal_exit.GetText());
    // One handler serves the close button, the continue button and the veil; none of them touches
    // onFinishLevel.
    const auto close = [this]() { OnCloseClick(); };
    if (auto* b = closeBtn.Get()) clicks += b->onClick.Subscribe(close);
    if (auto* b = continueBtn.Get()) clicks += b->onClick.Subscribe(close);
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) clicks += veil->onClick.Subscribe(close);
    if (auto* b = exitBtn.Get()) clicks += b->onClick.Subscribe([this]() { CloseThenRun(*this, onFinishLevel); });
    Initialized();
}

void GameExitPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<GameExitPopup>("GameExitPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &GameExitPopup::titleTxt)
        .Field("descriptionTxt", &GameExitPopup::descriptionTxt)
        .Field("closeBtn", &GameExitPopup::closeBtn)
        .Field("continueBtn", &GameExitPopup::continueBtn)
        .Field("exitBtn", &GameExitPopup::exitBtn);
}

void BookIconStartPopup::InitBindings() {
    // The base goes first so that the hideAnim set below is the one that remains.
    WrappedPopup::InitBindings();
    // Takes the place of the whole closing animation: alpha runs from its current value to 0 over
    // fadeOutSeconds, half a second.
    hideAnim = [](BasePopup& popup, Done done) {
        const Platform::Ref<Platform::CanvasGroup> group = popup.canvasGroup;
        Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(popup.gameObject());
        sequence
            .Append(Platform::TweenManager::Main().To<float>(
                [group]() { return group ? group->alpha : 0.0f; },
                [group](float a) {
                    if (auto* g = group.Get()) g->alpha = a;
                },
                0.0f, fadeOutSeconds))
            .OnComplete([self = Platform::Ref<BasePopup>(&popup), done]() {
                // Only hiding depends on the popup still being there. done is called in either
                // case, so whoever waits for the closing is not left hanging.
                if (auto* p = self.Get()) p->HideRaw();
                done();
            });
    };
}

void BookIconStartPopup::Init(std::function<void()> clicked) {
    onClicked = std::move(clicked);
    // Without the button nothing in this class would run onClicked.
    if (auto* b = receiveBtn.Get()) {
        b->SetText(Core::Nls::TextId::Universal_get.GetText());
        clicks += b->onClick.Subscribe([this]() { CloseThenRun(*this, onClicked); });
    }
    Initialized();
}

void BookIconStartPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<BookIconStartPopup>("BookIconStartPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("receiveBtn", &BookIconStartPopup::receiveBtn)
        .Field("bookFlyIcon", &BookIconStartPopup::bookFlyIcon);
}

}  // namespace View::Popups

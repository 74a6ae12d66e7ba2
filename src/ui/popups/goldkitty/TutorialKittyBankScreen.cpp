/*
 * Sets up a screen of fixed texts in which a tap on its button closes it. Init supplies the
 * animation times and text keys, binds the button and then reports the popup as initialised. The
 * screen holds no kitty data, so nothing has to be refreshed while it is open.
 */
#include "ui/popups/goldkitty/TutorialKittyBankScreen.h"

#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"

namespace View::Popups::GoldKitty {

std::shared_ptr<Core::UI::UIOptions> TutorialKittyBankScreen::uiOptions() const {
    auto options = std::make_shared<Core::UI::UIOptions>();
    // The opposite of the kitty popup's setting, which leaves the UI group in place.
    options->hideUIGroup = true;
    return options;
}

TutorialKittyBankScreen& TutorialKittyBankScreen::Init(Core::App& owner) {
    app = &owner;
    // Both durations replace the base class's values and are in place before Initialized is
    // called.
    animatorOpenDuration = openSeconds;
    animatorCloseDuration = closeSeconds;
    using Core::Nls::TextId;
    if (auto* text = titleTxt.Get()) text->key = TextId::piggy_Tutorial_title.key;
    if (auto* text = step1Txt.Get()) text->key = TextId::piggy_Tutorial_Step1.key;
    if (auto* text = step2Txt.Get()) text->key = TextId::piggy_Tutorial_Step2.key;
    if (auto* text = step3Txt.Get()) text->key = TextId::piggy_Tutorial_Step3.key;
    if (auto* text = tapToContinueTxt.Get()) text->key = TextId::Universal_tapToContinue.key;
    // The subscription is bound to this component, so no bag member is needed.
    if (auto* button = btn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { OnCloseClick(); }));
    Initialized();
    return *this;
}

void TutorialKittyBankScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<TutorialKittyBankScreen>("TutorialKittyBankScreen")
        .Extends<Core::UI::Pref::AnimatedPopup>()
        .Field("titleTxt", &TutorialKittyBankScreen::titleTxt)
        .Field("step1Txt", &TutorialKittyBankScreen::step1Txt)
        .Field("step2Txt", &TutorialKittyBankScreen::step2Txt)
        .Field("step3Txt", &TutorialKittyBankScreen::step3Txt)
        .Field("tapToContinueTxt", &TutorialKittyBankScreen::tapToContinueTxt)
        .Field("btn", &TutorialKittyBankScreen::btn);
}

}  // namespace View::Popups::GoldKitty

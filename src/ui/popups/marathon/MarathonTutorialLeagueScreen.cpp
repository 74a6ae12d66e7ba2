/*
 * Fills a tap-to-close explanation popup: Init sets the animation lengths and the text keys, ties
 * the tap to closing and then reports the popup as initialized. Register lists the same references
 * by name, so that they can be filled from the template before Init reads them.
 */
#include "ui/popups/marathon/MarathonTutorialLeagueScreen.h"

#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"

namespace View::Popups::Marathon {

MarathonTutorialLeagueScreen& MarathonTutorialLeagueScreen::Init() {
    // Opening takes 2.1 s, closing 7/12 s, about 0.58 s.
    animatorOpenDuration = openSeconds;
    animatorCloseDuration = closeSeconds;
    using Core::Nls::TextId;
    // Only the key is assigned here, not a finished string. Each reference is tested on its own,
    // so a template without one of the texts still gets the others.
    if (auto* text = titleTxt.Get()) text->key = TextId::MarathonTutorialLeagueScreen_title.key;
    if (auto* text = descriptionTxt.Get()) text->key = TextId::MarathonTutorialLeagueScreen_description.key;
    if (auto* text = step1Txt.Get()) text->key = TextId::MarathonTutorialLeagueScreen_step1.key;
    if (auto* text = step2Txt.Get()) text->key = TextId::MarathonTutorialLeagueScreen_step2.key;
    if (auto* text = step3Txt.Get()) text->key = TextId::MarathonTutorialLeagueScreen_step3.key;
    if (auto* text = tapToContinueTxt.Get()) text->key = TextId::Universal_tapToContinue.key;
    // The handler captures a bare this; binding the subscription to this object ties it to the
    // popup's lifetime.
    if (auto* button = selfBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { OnCloseClick(); }));
    Initialized();
    return *this;
}

void MarathonTutorialLeagueScreen::Register(Platform::ComponentRegistry& registry) {
    // The quoted names are separate from the C++ members: renaming a member leaves its string as
    // it was.
    registry.Add<MarathonTutorialLeagueScreen>("MarathonTutorialLeagueScreen")
        .Extends<Core::UI::Pref::AnimatedPopup>()
        .Field("titleTxt", &MarathonTutorialLeagueScreen::titleTxt)
        .Field("descriptionTxt", &MarathonTutorialLeagueScreen::descriptionTxt)
        .Field("step1Txt", &MarathonTutorialLeagueScreen::step1Txt)
        .Field("step2Txt", &MarathonTutorialLeagueScreen::step2Txt)
        .Field("step3Txt", &MarathonTutorialLeagueScreen::step3Txt)
        .Field("tapToContinueTxt", &MarathonTutorialLeagueScreen::tapToContinueTxt)
        .Field("selfBtn", &MarathonTutorialLeagueScreen::selfBtn);
}

}  // namespace View::Popups::Marathon

/*
 * Fills a popup with one pane per booster kind, driven by a small table. Each row ties a pane
 * member to its token and description, and Init walks the rows to set up whichever panes are
 * present. After Init the popup itself refreshes nothing; the panes are given the app and their
 * token to work with.
 */
#include "ui/popups/level/BoosterInfoPopup.h"

#include <algorithm>
#include <utility>

#include "common/App.h"
#include "common/PlayerItemId.h"
#include "data/player/Player.h"
#include "foundation/texts/NLS.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextSprites.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/popups/SystemPopups.h"
#include "ui/screens/hotelview/BoosterInfoPane.h"

namespace View::Popups {

using Model::Players::PlayerItemId;

namespace {

// The pane is a pointer to member, so one constant table serves every popup instance. The
// description is a text key, looked up only when Init runs.
struct InfoPane {
    Platform::Ref<View::Components::BoosterInfoPane> BoosterInfoPopup::*pane;
    PlayerItemId token;
    const char* description;
};

// A further booster needs a Ref member, its entry in Register and a row here.
constexpr InfoPane infoPanes[] = {
    {&BoosterInfoPopup::speedBoosterPane, PlayerItemId::speedBoosterToken, "BoosterInfoPopup.speedBooster"},
    {&BoosterInfoPopup::timeBoosterPane, PlayerItemId::timeBoosterToken, "BoosterInfoPopup.timeBooster"},
    {&BoosterInfoPopup::moneyBoosterPane, PlayerItemId::moneyBoosterToken, "BoosterInfoPopup.moneyBooster"},
};

}  // namespace

void BoosterInfoPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<BoosterInfoPopup>("BoosterInfoPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("closeBtn", &BoosterInfoPopup::closeBtn)
        .Field("titleTxt", &BoosterInfoPopup::titleTxt)
        .Field("tokensDescriptionTxt", &BoosterInfoPopup::tokensDescriptionTxt)
        .Field("speedBoosterPane", &BoosterInfoPopup::speedBoosterPane)
        .Field("timeBoosterPane", &BoosterInfoPopup::timeBoosterPane)
        .Field("moneyBoosterPane", &BoosterInfoPopup::moneyBoosterPane);
}

BoosterInfoPopup& BoosterInfoPopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<BoosterInfoPopup>();
}

// Call once after Create, as a repeated call would add the close handlers again.
void BoosterInfoPopup::Init(Core::App& owner) {
    app = &owner;
    if (auto* text = titleTxt.Get()) text->key = "BoosterInfoPopup.title";
    // This text has the token sprite filled in, so it is set as finished text, whereas the title
    // needs only its key.
    if (auto* text = tokensDescriptionTxt.Get())
        text->SetText(Core::Nls::TextId::BoosterInfoPopup_tokensDescription.GetText(TextSprites::token));
    // A pane missing from the template is skipped and the others are still set up. Each gets the
    // same tokensPerBooster target.
    for (const InfoPane& info : infoPanes)
        if (View::Components::BoosterInfoPane* pane = (this->*info.pane).Get())
            pane->Init(*app, info.token, tokensPerBooster, Core::Nls::NLS::GetText(info.description));
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { OnCloseClick(); });
    Initialized();
}

}  // namespace View::Popups

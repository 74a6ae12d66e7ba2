#include "ui/popups/seasonpass/gold/SeasonPassPurchaseDoneScreen.h"

#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"

namespace View::Popups::SeasonPass {

void SeasonPassPurchaseDoneScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassPurchaseDoneScreen>("SeasonPassPurchaseDoneScreen")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &SeasonPassPurchaseDoneScreen::titleTxt)
        .Field("descriptionTxt", &SeasonPassPurchaseDoneScreen::descriptionTxt)
        .Field("closeBtn", &SeasonPassPurchaseDoneScreen::closeBtn)
        .Field("okBtn", &SeasonPassPurchaseDoneScreen::okBtn);
}

SeasonPassPurchaseDoneScreen& SeasonPassPurchaseDoneScreen::Init(Core::App& owner) {
    app = &owner;
    using Core::Nls::TextId;
    if (auto* text = titleTxt.Get()) text->key = std::string(TextId::SeasonPassPurchaseDoneScreen_title.key);
    if (auto* text = descriptionTxt.Get()) text->key = std::string(TextId::SeasonPassPurchaseDoneScreen_description.key);
    if (auto* button = okBtn.Get()) {
        button->SetText(TextId::Universal_continue.GetText());
        subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    }
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { OnCloseClick(); });
    Initialized();
    return *this;
}

}  // namespace View::Popups::SeasonPass

#include "ui/popups/level/BoosterInfoPopup.h"

#include <algorithm>
#include <utility>

#include "common/App.h"
#include "common/PlayerItemId.h"
#include "data/player/Player.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextSprites.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups {

using Model::Players::PlayerItemId;

namespace {

struct InfoPane {
    Platform::Ref<Platform::GameObject> BoosterInfoPopup::*pane;
    PlayerItemId token;
    const char* description;
};

constexpr InfoPane infoPanes[] = {
    {&BoosterInfoPopup::speedBoosterPane, PlayerItemId::speedBoosterToken, "BoosterInfoPopup.speedBooster"},
    {&BoosterInfoPopup::timeBoosterPane, PlayerItemId::timeBoosterToken, "BoosterInfoPopup.timeBooster"},
    {&BoosterInfoPopup::moneyBoosterPane, PlayerItemId::moneyBoosterToken, "BoosterInfoPopup.moneyBooster"},
};

template <class T>
T* Part(Platform::GameObject* pane, std::string_view name) {
    if (!pane) return nullptr;
    Platform::Transform* child = pane->transform().Find(name);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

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

void BoosterInfoPopup::Init(Core::App& owner) {
    app = &owner;
    if (auto* text = titleTxt.Get()) text->key = "BoosterInfoPopup.title";
    if (auto* text = tokensDescriptionTxt.Get())
        text->SetText(Core::Nls::TextId::BoosterInfoPopup_tokensDescription.GetText(TextSprites::token));
    for (const InfoPane& info : infoPanes) {
        Platform::GameObject* pane = (this->*info.pane).Get();
        if (auto* text = Part<Platform::Text>(pane, "Description")) text->key = info.description;
        if (auto* text = Part<Platform::Text>(pane, "Progress")) text->key = "BoosterInfoPopup.progress";
        if (Model::Players::Player* player = app->player())
            subscriptions += player->items.GetReactive(info.token).SubscribeChanges([this](int32_t) { RefreshPanes(); });
    }
    RefreshPanes();
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { OnCloseClick(); });
    Initialized();
}

void BoosterInfoPopup::RefreshPanes() {
    Model::Players::Player* player = app ? app->player() : nullptr;
    if (!player) return;
    for (const InfoPane& info : infoPanes) {
        Platform::GameObject* pane = (this->*info.pane).Get();
        const int32_t count = player->items.GetAmount(info.token);
        if (auto* text = Part<Platform::Text>(pane, "Value"))
            text->SetText(std::to_string(count) + "/" + std::to_string(tokensPerBooster));
        if (auto* bar = Part<Platform::Image>(pane, "Bar/Fill"))
            bar->fillAmount = std::clamp(static_cast<float>(count) / tokensPerBooster, 0.0f, 1.0f);
    }
}

}  // namespace View::Popups

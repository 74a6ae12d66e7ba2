/*
 * Offers a single booster for gems. Init picks the icon, looks up the booster's data and prepares
 * the button, or closes the popup again if the item is not a supported booster. Buy then either
 * runs the purchase command and closes, or leads to the bank popup if the gems fall short. Both
 * share currentBoosterData, which stays empty for an unsupported item and so makes Buy do nothing.
 */
#include "ui/popups/level/BuyBoosterPopup.h"

#include <utility>

#include <fmt/format.h>

#include "common/App.h"
#include "data/tables/Boosters.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextSprites.h"
#include "platform/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/ItemCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/level/LevelPopupHooks.h"

namespace View::Popups {

using Model::Players::PlayerItemId;

void BuyBoosterPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<BuyBoosterPopup>("BuyBoosterPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("rocketIcon", &BuyBoosterPopup::rocketIcon)
        .Field("genieIcon", &BuyBoosterPopup::genieIcon)
        .Field("speedBoosterIcon", &BuyBoosterPopup::speedBoosterIcon)
        .Field("timeBoosterIcon", &BuyBoosterPopup::timeBoosterIcon)
        .Field("moneyBoosterIcon", &BuyBoosterPopup::moneyBoosterIcon)
        .Field("purchaseBtn", &BuyBoosterPopup::purchaseBtn)
        .Field("titleTxt", &BuyBoosterPopup::titleTxt)
        .Field("descriptionTxt", &BuyBoosterPopup::descriptionTxt)
        .Field("popupCloseBtn", &BuyBoosterPopup::popupCloseBtn);
}

BuyBoosterPopup& BuyBoosterPopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<BuyBoosterPopup>();
}

// Call once after Create. The context is kept for the purchase command, and the id for naming this
// popup to the bank.
void BuyBoosterPopup::Init(Core::App& owner, PlayerItemId id, std::string context) {
    app = &owner;
    boosterId = id;
    uiContext = std::move(context);
    if (auto* button = popupCloseBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { OnCloseClick(); });

    Platform::GameObject* icon = nullptr;
    switch (id) {
        case PlayerItemId::confetti: icon = rocketIcon.Get(); break;
        case PlayerItemId::superBloom: icon = genieIcon.Get(); break;
        case PlayerItemId::speedBooster: icon = speedBoosterIcon.Get(); break;
        case PlayerItemId::timeBooster: icon = timeBoosterIcon.Get(); break;
        case PlayerItemId::moneyBooster: icon = moneyBoosterIcon.Get(); break;
        // Other items get no icon; whether they are supported is decided by the booster lookup
        // below.
        default: break;
    }
    // IsItemBooster is asked first, so the lookup runs only for ids that are boosters.
    const Model::GameData::BoosterInfo* info =
        Model::GameData::Boosters::IsItemBooster(id) ? Model::GameData::Boosters::GetBoosterInfoById(id) : nullptr;
    // Comes before the support check, so that HideAndClose below acts on an initialised popup.
    Initialized();
    if (!info) {
        Platform::LogWrite(Platform::LogLevel::error, "",
                           fmt::format("BuyBoosterPopup does not support {0} item type.", Core::Utils::EnumName(id)));
        HideAndClose();
        return;
    }
    const std::string name(Core::Utils::EnumName(id));
    // The text keys are built from the enum name: speedBooster gives "Booster.speedBooster.name"
    // and "Booster.speedBooster.text". A new booster therefore needs texts under its exact enum
    // name.
    currentBoosterData = BoosterData{"Booster." + name + ".name", "Booster." + name + ".text", info->boosterGemCost, icon,
                                     *info};
    if (auto* text = titleTxt.Get()) text->key = currentBoosterData->title;
    if (auto* text = descriptionTxt.Get()) text->key = currentBoosterData->description;
    if (auto* button = purchaseBtn.Get()) {
        button->SetText(Core::Nls::TextId::Universal_buy2.GetText(
            fmt::format("{0} {1}", TextSprites::gem, currentBoosterData->cost)));
        // Where payments exist the button shows even with too few gems, as Buy can then open the
        // bank. Without payments, 30 gems against a cost of 50 hide it.
        const bool canPay = Core::Managers::Platform::hasPayments || Core::Commands::ShortcutsOf(*app).gemAmount() >= info->boosterGemCost;
        button->gameObject().SetActive(canPay);
        subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { Buy(); }); });
    }
    // Only the chosen icon is switched on and none is switched off, so the icons have to start
    // inactive in the template.
    if (icon) icon->SetActive(true);
}

void BuyBoosterPopup::Buy() {
    // A tap that arrives while the popup is closing must not buy a second time.
    if (!currentBoosterData || IsFinishingOrFinished() || !app) return;
    // The gems are counted again here, because the amount may have changed since Init; having
    // exactly the cost is enough.
    if (Core::Commands::ShortcutsOf(*app).gemAmount() >= currentBoosterData->cost) {
        Core::Commands::Main::BuyBoosterCommand buy(currentBoosterData->info, uiContext);
        app->commands->ExecuteOrFail(buy);
        HideAndClose();
        // Reached only after a purchase with gems, not after a visit to the bank.
        onBoosterBought();
        return;
    }
    const LevelPopupHooks& hooks = LevelPopupHooks::Get();
    // The bank comes through a hook that may not be set, and the hook may also return no task; in
    // either case the popup just stays open.
    if (!hooks.createBankPopup) return;
    if (Core::UI::UITaskPtr bank =
            hooks.createBankPopup(fmt::format("BuyBoosterPopup[{0}]", Core::Utils::EnumName(boosterId))))
        GoIn(bank);
}

}  // namespace View::Popups

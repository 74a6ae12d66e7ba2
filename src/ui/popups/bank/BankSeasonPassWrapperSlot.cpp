/*
 * Fills the golden-ticket slot from the installed season pass hooks and keeps its price current.
 * Init may run again on the same slot: texts, sticker and price are refilled, while the click and
 * price subscriptions are made on the first run and guarded by one flag. RefreshPrice is the one
 * place that draws the price; Init, OnEnable and the PricesLoadedEvent handler go through it.
 */
#include "ui/popups/bank/BankSeasonPassWrapperSlot.h"

#include "common/App.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "scene/audio/Sounds.h"
#include "services/purchasing/PayController.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/bank/BankSeasonPassHooks.h"

namespace View::Popups::Bank {

void BankSeasonPassWrapperSlot::Register(Platform::ComponentRegistry& registry) {
    registry.Add<BankSeasonPassWrapperSlot>("BankSeasonPassWrapperSlot")
        .Field("titleTxt", &BankSeasonPassWrapperSlot::titleTxt)
        .Field("priceTxt", &BankSeasonPassWrapperSlot::priceTxt)
        .Field("saleValueTxt", &BankSeasonPassWrapperSlot::saleValueTxt)
        .Field("saleSticker", &BankSeasonPassWrapperSlot::saleSticker)
        .Field("loadingDots", &BankSeasonPassWrapperSlot::loadingDots)
        .Field("actionBtn", &BankSeasonPassWrapperSlot::actionBtn);
}

void BankSeasonPassWrapperSlot::Init(Core::App& owner, const std::string& context) {
    app = &owner;
    uiContext = context;
    const BankSeasonPassHooks& hooks = BankSeasonPassHooks::Installed();
    // An unset hook leaves the product id empty; RefreshPrice then asks for no price and keeps the
    // loading dots on.
    product = hooks.productId ? hooks.productId() : std::string();
    if (auto* text = titleTxt.Get()) text->key = std::string(Core::Nls::TextId::SeasonPassScreen_goldenTicket.key);
    if (auto* button = actionBtn.Get()) {
        if (auto* label = button->buttonText.Get()) label->key = std::string(Core::Nls::TextId::Universal_get.key);
        // A second subscription would raise onClick twice for one press.
        if (!bound) {
            subscriptions += button->onClick.Subscribe([this] {
                Core::Managers::Audio::Sounds::PlayPurchase();
                onClick.Invoke();
            });
        }
    }
    // With no discount the sticker is hidden and its text is left untouched.
    const std::optional<int> sale = hooks.currentSaleValue ? hooks.currentSaleValue() : std::nullopt;
    if (auto* sticker = saleSticker.Get()) sticker->SetActive(sale.has_value());
    if (auto* text = saleValueTxt.Get(); text && sale) {
        text->key.clear();
        text->SetText(Core::Nls::TextId::BankPopup_badge_sale.GetText(*sale));
    }
    RefreshPrice();
    if (bound) return;
    // Set after the button has been handled above, because the click and the price subscription
    // share this flag.
    bound = true;
    Model::GameEvents::GameEventHandler::AddTo<Model::GameEvents::Events::PricesLoadedEvent>(
        gameObject(), [this](const Model::GameEvents::Events::PricesLoadedEvent&) { RefreshPrice(); });
}

void BankSeasonPassWrapperSlot::OnEnable() {
    // Before Init there is neither an app nor a product to ask a price for.
    if (app) RefreshPrice();
}

void BankSeasonPassWrapperSlot::RefreshPrice() {
    std::optional<Core::AppModule::Purchasing::Price> price;
    if (app && app->payController && !product.empty()) price = app->payController->GetPrice(product);
    if (auto* text = priceTxt.Get()) {
        text->key.clear();
        text->SetText(price ? price->title : std::string());
    }
    // Dots and price exclude each other: while no price is known the text is empty and the dots
    // show.
    if (auto* dots = loadingDots.Get()) dots->SetActive(!price);
}

void BankSeasonPassWrapperSlot::SetBtnEnabled(bool enabled) {
    if (auto* button = actionBtn.Get()) button->SetInteractable(enabled);
}

}  // namespace View::Popups::Bank

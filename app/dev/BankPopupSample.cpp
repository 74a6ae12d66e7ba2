/*
 * Prepares a sample app around a bank popup that already sits under the root, then opens it in the
 * requested state. The store, the player's gems and the season pass hooks are all put in place
 * before the popup's Init, while the second page and the purchase follow once it is shown. The
 * sample app is kept between calls, since the delayed purchase still needs it after the function
 * has returned.
 */
#include "dev/BankPopupSample.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "common/App.h"
#include "common/InAppProduct.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Products/InAppProducts.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/GameEvents.h"
#include "platform/scene/GameObject.h"
#include "services/purchasing/PayController.h"
#include "ui/popups/bank/BankPopup.h"
#include "ui/popups/bank/BankSeasonPassHooks.h"
#include "ui/screens/PreviewMain.h"
#include "ui/screens/fly/FlyHub.h"

namespace Dev {
namespace {

using Core::AppModule::Purchasing::Price;
namespace PriceUtils = Core::AppModule::Purchasing::PriceUtils;

// A store that is ready at once: prices come from the product table and the language, and a
// purchase call does nothing.
class SamplePayController final : public Core::AppModule::Purchasing::PayController {
public:
    explicit SamplePayController(Core::Nls::Lang lang) : lang(lang) {}
    const Platform::Signal<>& onPayWindowClosed() const override { return closed; }
    void TryInitialize() override {}
    bool IsInitialized() const override { return true; }
    std::optional<Price> GetPrice(const std::string& productId) const override {
        const auto& map = Model::GameData::InAppProducts::productMap();
        auto found = map.find(productId);
        // A product the table does not know has no price, which the caller gets as an empty
        // optional.
        if (found == map.end()) return std::nullopt;
        const double usd = found->second->revenueInUsd.ToDouble();
        std::string currency = "USD", culture = "en-US";
        double amount = usd;
        if (lang == Core::Nls::Lang::ru) {
            currency = "RUB";
            culture = "ru-RU";
            // Roubles are rounded to whole numbers: 4.99 becomes 399.2 and then 399. The euro
            // branch changes currency and culture but keeps the dollar figure, so 4.99 stays 4.99.
            amount = std::round(usd * 80);
        } else if (lang == Core::Nls::Lang::de) {
            currency = "EUR";
            culture = "de-DE";
        }
        const std::string value = PriceUtils::FormatPriceValue(amount, currency, culture);
        return Price(currency, value);
    }
    void BuyProductIdAsync(const std::string&, const std::string&) override {}
    bool IsSupportPayWindowCloseCallback() const override { return true; }
    void MaybeRestoreFullscreen() override {}

private:
    Core::Nls::Lang lang;
    Platform::Signal<> closed;
};

}  // namespace

bool PreviewBankPopup(Platform::GameObject& root, const std::string& state, Core::Nls::Lang lang) {
    auto* bank = root.GetComponent<View::Popups::Bank::BankPopup>();
    if (!bank) return false;
    Model::GameData::DesignTables::Init();
    // Static because the bank is given a reference to this app and the callback below keeps a
    // pointer to it. A second call in the same process gets the same app and player.
    static View::Screen::PreviewMain preview(2, 20);
    Core::App& app = preview.app();
    app.payController = std::make_shared<SamplePayController>(lang);
    if (Model::Players::Player* player = app.player()) {
        player->items.SetAmount(Model::Players::PlayerItemId::gem, 145);
        // Only a state that starts with a digit sets the gross: "20" gives 20, while "more" or an
        // empty state leaves it as it was. The cast matters because isdigit is undefined for
        // negative char values.
        if (!state.empty() && std::isdigit(static_cast<unsigned char>(state[0])))
            player->tracking.maxGross = static_cast<float>(std::atof(state.c_str()));
    }
    if (state == "ticket") {
        View::Popups::Bank::BankSeasonPassHooks hooks;
        hooks.showGoldenTicketInShop = [] { return true; };
        hooks.productId = [] { return std::string(Model::GameData::InAppProducts::qvGoldenTicketFor5.productId); };
        hooks.currentSaleValue = [] { return std::optional<int>(30); };
        View::Popups::Bank::BankSeasonPassHooks::Install(std::move(hooks));
    }
    if (!app.flyHub) app.flyHub = std::make_shared<Core::AppModule::FlyHub>();
    bank->Init(app, "HotelViewScreen", true);
    bank->showAnim(*bank, [] {});
    if (state == "more") bank->OnMore();
    if (state == "bought") {
        // The pile of 55 gems is credited a second after the bank has opened.
        Core::App* owner = &app;
        // The balance goes from 145 to 200 before the event fires, so a listener that reads the
        // player's gems finds the new amount. The player is looked up again when the callback
        // runs.
        Core::Utils::Engine::TweenKeeper::Sequence(root).AppendInterval(1.2f).AppendCallback([owner] {
            if (Model::Players::Player* player = owner->player())
                player->items.SetAmount(Model::Players::PlayerItemId::gem, player->items.GetAmount(Model::Players::PlayerItemId::gem) + 55);
            using Model::GameEvents::Events::BeforeBuyShopEvent;
            Model::GameEvents::GameEvents<BeforeBuyShopEvent>::Fire(BeforeBuyShopEvent(Model::GameData::InAppProducts::qvCoinsFor6));
        });
    }
    return true;
}

}  // namespace Dev

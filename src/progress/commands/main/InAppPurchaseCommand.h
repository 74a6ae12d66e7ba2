#pragma once
// Credits one store purchase by the kind of its product: a bank slot's rewards, a
// gold kitty's score as gems, the season pass's golden ticket, a wardrobe pack or a
// season-pass offer pack. A product marked delayed, and a golden ticket or gold
// kitty whose live event is not running, is kept in the player's delayed list
// rather than credited: it is paid for, so it is never lost, and
// CreditDelayedInAppPurchaseCommand credits it once its event runs. A purchase
// is known by its store order id (else its transaction id): one whose id was
// credited before changes nothing, on every platform.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/HappeningType.h"
#include "common/InAppProductsDto.h"
#include "common/Reward.h"
#include "progress/commands/Command.h"
#include "services/purchasing/SimpleProduct.h"

namespace Model::GameData {
struct InAppProduct;
}

namespace Core::Commands::Main {

class InAppPurchaseCommand final : public Command {
public:
    explicit InAppPurchaseCommand(Core::AppModule::Purchasing::SimpleProduct sp) : sp(std::move(sp)) {}

    // Fails with the missing-key error for a product not in the catalogue, and
    // with "Cannot properly handle iap {id}" for one the game does not sell.
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    bool CreditsPlayer() const override { return true; }

    const Core::AppModule::Purchasing::SimpleProduct sp;

    // Whether the product can be credited now (its live event runs, for the kinds
    // that need one). Fails like Execute for an unknown product.
    static bool CanCreditNow(Core::App& app, const Model::GameData::InAppProduct& product);
    // The kind of live event the product is credited by (the golden ticket's season
    // pass, the gold kitty that sells it), or none for a product credited at any time.
    static std::optional<Model::Happenings::HappeningType> CreditingEvent(const Model::GameData::InAppProduct& product);
    // Fires the product's "before" event and answers the rewards to credit; the
    // product must be creditable now.
    static std::vector<Model::Rewards::Reward> Unpack(Core::App& app, const Model::GameData::InAppProduct& product);
    // Applies the rewards, reports the purchase, fires BuyInAppEvent, marks the payer.
    static void Credit(Core::App& app, const Core::AppModule::Purchasing::SimpleProduct& sp,
                       const std::vector<Model::Rewards::Reward>& rewards);
};

// Credits a purchase kept in the delayed list once it can be: refused while its
// live event does not run or when no purchase has that id.
class CreditDelayedInAppPurchaseCommand final : public Command {
public:
    explicit CreditDelayedInAppPurchaseCommand(int32_t purchaseId) : purchaseId(purchaseId) {}

    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    bool CreditsPlayer() const override { return true; }

    const int32_t purchaseId;
};

}  // namespace Core::Commands::Main

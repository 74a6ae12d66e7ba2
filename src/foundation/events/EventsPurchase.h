#pragma once
// Events of a purchase: exactly one of the five "before" events, by the kind of
// product, before its rewards are credited, and BuyInAppEvent once it is credited.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/InAppProduct.h"
#include "common/InAppProductsDto.h"
#include "common/Reward.h"
#include "foundation/events/EventRecordTypes.h"
#include "foundation/events/GameEvent.h"

namespace Model::GameEvents::Events {

// A shop product; its slot plays the buy animation or closes the shop.
class BeforeBuyShopEvent : public GameEvent {
public:
    explicit BeforeBuyShopEvent(Model::GameData::InAppProduct iap) : iap(iap) {}

    Model::GameData::InAppProduct iap;
};

class BuyInAppEvent : public GameEvent {
public:
    BuyInAppEvent(std::string inAppProductId, std::vector<Model::Rewards::Reward> rewards,
                  std::shared_ptr<const Core::AppModule::Purchasing::SimpleProduct> product,
                  std::optional<Model::Players::InAppDelayedDto> delayedDto)
        : inAppProductId(std::move(inAppProductId)),
          rewards(std::move(rewards)),
          product(std::move(product)),
          delayedDto(std::move(delayedDto)) {}

    std::string inAppProductId;
    std::vector<Model::Rewards::Reward> rewards;
    // A copy of the store's product.
    std::shared_ptr<const Core::AppModule::Purchasing::SimpleProduct> product;
    std::optional<Model::Players::InAppDelayedDto> delayedDto;
};

// A paid purchase credited (or kept for its live event) by the server's order, once:
// what the outside services are told of, with the order's own ids.
class InAppPurchaseConfirmedEvent : public GameEvent {
public:
    explicit InAppPurchaseConfirmedEvent(std::shared_ptr<const Core::AppModule::Purchasing::SimpleProduct> product)
        : product(std::move(product)) {}

    std::shared_ptr<const Core::AppModule::Purchasing::SimpleProduct> product;
};

}  // namespace Model::GameEvents::Events

namespace Core::Commands::Happenings {

// A gold kitty: its collected score is paid out as that many gems.
class BeforeBuyGoldKittyEvent : public Model::GameEvents::GameEvent {
public:
    explicit BeforeBuyGoldKittyEvent(int32_t gemReward) : gemReward(gemReward) {}

    int32_t gemReward;
};

// The golden ticket of the season pass.
class BeforeBuySeasonPassEvent : public Model::GameEvents::GameEvent {};

class BeforeBuySeasonPassOfferEvent : public Model::GameEvents::GameEvent {};

class BeforeBuyWardrobeOfferEvent : public Model::GameEvents::GameEvent {};

}  // namespace Core::Commands::Happenings

#pragma once
// One slot of the bank: the product it sells, what a purchase gives and how the
// slot looks.

#include <cstdint>
#include <optional>
#include <vector>

#include "common/InAppProduct.h"
#include "common/Reward.h"

namespace Core::Nls {
class TextId0;
}

namespace Model::GameData {

class ShopInApp {
public:
    struct SlotOptions {
        std::optional<int32_t> packIcon;              // index of the slot's picture
        const Core::Nls::TextId0* title = nullptr;    // none for the gem slots
        bool playersChoice = false;
        bool bestPrice = false;
    };

    const InAppProduct* iap;
    std::vector<Rewards::Reward> rewards;  // in display order
    std::optional<SlotOptions> options;     // none for the test slot

    ShopInApp(const InAppProduct& iap, std::vector<Rewards::Reward> rewards, std::optional<SlotOptions> options)
        : iap(&iap), rewards(std::move(rewards)), options(options) {}
    // A slot whose only reward is that many gems.
    ShopInApp(const InAppProduct& iap, int32_t coins, std::optional<SlotOptions> options)
        : ShopInApp(iap, {Rewards::Reward(Players::PlayerItemId::gem, coins)}, options) {}
};

}  // namespace Model::GameData

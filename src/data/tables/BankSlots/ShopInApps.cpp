/*
 * Builds the bank's slots in code and finds them by product. The list is made on the first call of
 * products() and never changes afterwards, so both lookups can hand out plain pointers into it.
 * Slots refer to their products and titles by address instead of owning them, so those objects
 * must live as long as the list.
 */
#include "data/tables/BankSlots/ShopInApps.h"

#include "data/tables/Products/InAppProducts.h"
#include "foundation/texts/TextId.h"

namespace Model::GameData {
namespace {

using Core::Nls::TextId;
using Players::PlayerItemId;
using Rewards::Reward;

// Only the address of the title is stored, so a temporary must not be passed. The two false values
// are playersChoice and bestPrice.
ShopInApp::SlotOptions Pack(int32_t icon, const Core::Nls::TextId0& title) {
    return ShopInApp::SlotOptions{icon, &title, false, false};
}

ShopInApp::SlotOptions Gems(int32_t icon) { return ShopInApp::SlotOptions{icon, nullptr, false, false}; }

// Gem slots use the pictures 0 to 5 and packs 6 to 11, so the picture index does not follow a
// slot's place in the list.
std::vector<ShopInApp> MakeSlots() {
    const auto gem = PlayerItemId::gem;
    const auto speed = PlayerItemId::speedBooster;
    const auto time = PlayerItemId::timeBooster;
    const auto money = PlayerItemId::moneyBooster;
    const auto confetti = PlayerItemId::confetti;
    const auto bloom = PlayerItemId::superBloom;
    const auto lives = PlayerItemId::unlimitedLives;
    std::vector<ShopInApp> slots;
    // One test slot, six packs and six gem slots make 13; keep the number in step when adding a
    // slot to avoid a reallocation.
    slots.reserve(13);
    slots.emplace_back(InAppProducts::qvTest, 1, std::nullopt);
    // The vector type is spelled out because emplace_back cannot deduce a type from a bare braced
    // list. The rewards' order here is the order they are shown in.
    slots.emplace_back(InAppProducts::qvPackFor2_5,
                       std::vector<Reward>{{gem, 15}, {speed, 1}, {confetti, 1}}, Pack(6, TextId::BankPopup_pack_1));
    slots.emplace_back(InAppProducts::qvPackFor10,
                       std::vector<Reward>{{gem, 80}, {confetti, 2}, {speed, 2}, {bloom, 2}, {lives, 60}},
                       Pack(7, TextId::BankPopup_pack_2));
    slots.emplace_back(InAppProducts::qvPackFor19,
                       std::vector<Reward>{{gem, 160}, {speed, 2}, {time, 2}, {confetti, 6}, {bloom, 2}, {lives, 120}},
                       Pack(8, TextId::BankPopup_pack_3));
    slots.emplace_back(InAppProducts::qvPackFor38,
                       std::vector<Reward>{{gem, 370}, {speed, 4}, {time, 4}, {money, 2}, {confetti, 6}, {bloom, 4},
                                           {lives, 240}},
                       Pack(9, TextId::BankPopup_pack_4));
    slots.emplace_back(InAppProducts::qvPackFor70,
                       std::vector<Reward>{{gem, 800}, {speed, 6}, {time, 6}, {money, 6}, {confetti, 9}, {bloom, 9},
                                           {lives, 480}},
                       Pack(10, TextId::BankPopup_pack_5));
    slots.emplace_back(InAppProducts::qvPackFor120,
                       std::vector<Reward>{{gem, 1500}, {speed, 10}, {time, 10}, {money, 10}, {confetti, 15},
                                           {bloom, 15}, {lives, 1440}},
                       Pack(11, TextId::BankPopup_pack_6));
    // A plain number selects the constructor that makes a single gem reward, here one of 10 gems.
    slots.emplace_back(InAppProducts::qvCoinsFor1, 10, Gems(0));
    slots.emplace_back(InAppProducts::qvCoinsFor6, 55, Gems(1));
    slots.emplace_back(InAppProducts::qvCoinsFor12, 120, Gems(2));
    slots.emplace_back(InAppProducts::qvCoinsFor24, 250, Gems(3));
    slots.emplace_back(InAppProducts::qvCoinsFor48, 550, Gems(4));
    slots.emplace_back(InAppProducts::qvCoinsFor95, 1200, Gems(5));
    return slots;
}

}  // namespace

const std::vector<ShopInApp>& ShopInApps::products() {
    static const std::vector<ShopInApp> slots = MakeSlots();
    return slots;
}

const ShopInApp* ShopInApps::Get(const InAppProduct& iap) {
    for (const ShopInApp& slot : products()) {
        // Compares addresses, not contents: a copy of a product finds no slot, even with the same
        // id.
        if (slot.iap == &iap) return &slot;
    }
    return nullptr;
}

const ShopInApp* ShopInApps::Get(std::string_view productId) {
    for (const ShopInApp& slot : products()) {
        // Compares the text of the id, so this overload suits callers that hold no product object.
        // The first match wins.
        if (slot.iap->productId == productId) return &slot;
    }
    return nullptr;
}

}  // namespace Model::GameData

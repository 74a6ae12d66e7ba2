#pragma once
// The slots of the bank, in the order the bank shows them.

#include <string_view>
#include <vector>

#include "data/tables/BankSlots/ShopInApp.h"

namespace Model::GameData {

class ShopInApps {
public:
    static const std::vector<ShopInApp>& products();

    // The slot selling that very product; null when none does.
    static const ShopInApp* Get(const InAppProduct& iap);
    // The slot whose product has that id; null when none does.
    static const ShopInApp* Get(std::string_view productId);
};

}  // namespace Model::GameData

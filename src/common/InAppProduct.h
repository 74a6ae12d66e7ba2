#pragma once
// One consumable store product: its store id, how a purchase of it is credited,
// and its list price.

#include <cstdint>
#include <string>
#include <string_view>

namespace Model::GameData {

// An exact price in US dollars: whole cents (two decimal places).
struct UsdPrice {
    int64_t cents = 0;

    // "2.49", "0.00".
    std::string ToString() const;
    double ToDouble() const { return static_cast<double>(cents) / 100.0; }

    auto operator<=>(const UsdPrice&) const = default;
};

struct InAppProduct {
    std::string_view productId;
    bool shop = false;           // sold in the bank: gives the rewards of its bank slot
    bool delayed = false;        // recorded now, credited later
    bool wardrobeOffer = false;  // gives one wardrobe pack
    bool goldenTicket = false;   // buys the golden ticket of the running season pass
    UsdPrice revenueInUsd;
};

}  // namespace Model::GameData

#pragma once
// The catalogue of store products, built in code, and the wardrobe-offer tables.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "common/InAppProduct.h"

namespace Model::GameData {

// The wardrobe-offer pack a hotel sells to non-payers and to payers.
struct WardrobePackProducts {
    int32_t hotelId;
    const InAppProduct* unpaidProductId;
    const InAppProduct* paidProductId;
};

// A retired product id that stands for a current one.
struct WardrobePackOldProducts {
    const InAppProduct* productId;
    const InAppProduct* oldProductId;
};

class InAppProducts {
public:
    static const InAppProduct qvTest, qvPackFor2_5, qvPackFor10, qvPackFor19, qvPackFor38, qvPackFor70, qvPackFor120;
    static const InAppProduct qvCoinsFor1, qvCoinsFor6, qvCoinsFor12, qvCoinsFor24, qvCoinsFor48, qvCoinsFor95;
    static const InAppProduct qvPiggyFor3, qvPiggyFor5, qvPiggyFor10, qvPiggyFor12;
    static const InAppProduct qvGoldenTicketFor6, qvGoldenTicketFor12, qvGoldenTicketFor9, qvGoldenTicketFor5,
        qvGoldenTicketFor3, qvGoldenTicketFor2, qvGoldenTicketOfferFor3, qvGoldenTicketOfferFor10;
    static const InAppProduct qvOfferCostumesUnPaid2, qvOfferCostumesUnPaid3, qvOfferCostumesUnPaid4,
        qvOfferCostumesUnPaid5;
    static const InAppProduct qvOfferCostumesPaid6, qvOfferCostumesPaid7, qvOfferCostumesPaid8, qvOfferCostumesPaid9,
        qvOfferCostumesPaid10;
    static const InAppProduct qvOfferCostumesOld6, qvOfferCostumesOld8, qvOfferCostumesOld11, qvOfferCostumesOld14,
        qvOfferCostumesOld17, qvOfferCostumesOld20, qvOfferCostumesOld23, qvOfferCostumesOld26, qvOfferCostumesOld29;

    // The 43 products in catalogue order.
    static const std::array<const InAppProduct*, 43>& products();
    static const std::map<std::string, const InAppProduct*, std::less<>>& productMap();
    static const std::array<WardrobePackProducts, 8>& wardrobeOfferProducts();
    static const std::array<WardrobePackOldProducts, 9>& wardrobeOfferOldProducts();

    // The hotel's pack for payers or non-payers; null when the hotel offers none.
    static const InAppProduct* GetWardrobeOfferProduct(int32_t hotelId, bool isPayer);
    // The retired product standing for a current product id; null when none does.
    static const InAppProduct* GetWardrobeOfferOldProduct(std::string_view realProductId);
};

}  // namespace Model::GameData

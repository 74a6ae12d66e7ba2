/*
 * Builds the fixed product table once and derives from it the list for one player, in which just
 * the page marks (Basic or Extended) can differ. ProductsFor returns a copy of the table when no
 * spending is known; otherwise AppendKind runs for the packs and then for the piles, which keeps
 * the table's order. The choice relies on the table listing both kinds in ascending price.
 */
#include "ui/popups/bank/BankProducts.h"

#include <algorithm>

#include "data/tables/Products/InAppProducts.h"

namespace View::Popups::Bank {
namespace {

using Model::GameData::InAppProducts;

std::vector<ProductDef> MakeDefs() {
    const auto pack = [](const Model::GameData::InAppProduct& product, BankPreset preset, float price) {
        // Stores the address of the product entry, so that entry must outlive the static table.
        return ProductDef{&product, preset, true, price};
    };
    const auto single = [](const Model::GameData::InAppProduct& product, BankPreset preset, float price) {
        return ProductDef{&product, preset, false, price};
    };
    return {
        pack(InAppProducts::qvPackFor2_5, BankPreset::Basic, 2.5f),
        pack(InAppProducts::qvPackFor10, BankPreset::Basic, 10),
        pack(InAppProducts::qvPackFor19, BankPreset::Extended, 19),
        pack(InAppProducts::qvPackFor38, BankPreset::Extended, 38),
        pack(InAppProducts::qvPackFor70, BankPreset::Extended, 70),
        pack(InAppProducts::qvPackFor120, BankPreset::Extended, 120),
        single(InAppProducts::qvCoinsFor1, BankPreset::Extended, 1),
        single(InAppProducts::qvCoinsFor6, BankPreset::Basic, 6),
        single(InAppProducts::qvCoinsFor12, BankPreset::Basic, 12),
        single(InAppProducts::qvCoinsFor24, BankPreset::Basic, 24),
        single(InAppProducts::qvCoinsFor48, BankPreset::Extended, 48),
        single(InAppProducts::qvCoinsFor95, BankPreset::Extended, 95),
    };
}

// Slides a window of Basic marks over one kind, as wide as that kind's Basic count in the table.
// It starts at the first price above maxGross, or further left when too few dearer products remain
// to fill it. Packs with maxGross 10: four are dearer, so begin is 6 - 4 = 2 and the packs for 19
// and 38 become Basic. With 100 one is dearer, so begin is 6 - 2 = 4 and 70 and 120 do.
void AppendKind(std::vector<ProductDef>& out, bool isPack, float maxGross) {
    std::vector<ProductDef> kind;
    for (const ProductDef& def : ProductDefs())
        if (def.isPack == isPack) kind.push_back(def);
    const auto n = static_cast<std::ptrdiff_t>(kind.size());
    const auto basic = std::count_if(kind.begin(), kind.end(), [](const ProductDef& d) { return d.preset == BankPreset::Basic; });
    const auto above = std::count_if(kind.begin(), kind.end(), [maxGross](const ProductDef& d) { return d.price > maxGross; });
    const std::ptrdiff_t begin = n - std::max(basic, above);
    const std::ptrdiff_t end = begin + basic;
    for (std::ptrdiff_t i = 0; i < n; ++i)
        out.push_back(kind[static_cast<size_t>(i)].WithPreset(i >= begin && i < end ? BankPreset::Basic : BankPreset::Extended));
}

}  // namespace

const std::vector<ProductDef>& ProductDefs() {
    static const std::vector<ProductDef> defs = MakeDefs();
    return defs;
}

std::vector<ProductDef> ProductsFor(std::optional<float> maxGross) {
    if (!maxGross) return ProductDefs();
    std::vector<ProductDef> products;
    products.reserve(ProductDefs().size());
    AppendKind(products, true, *maxGross);
    AppendKind(products, false, *maxGross);
    return products;
}

}  // namespace View::Popups::Bank

#pragma once
// The bank's products: the twelve gem packs and gem piles in the order the bank shows
// them, and the first page chosen by what the player has paid at most lately.

#include <optional>
#include <vector>

namespace Model::GameData {
struct InAppProduct;
}

namespace View::Popups::Bank {

// Basic: the first page; Extended: the "more" page, which shows every product.
enum class BankPreset { Basic = 0, Extended = 1 };

struct ProductDef {
    const Model::GameData::InAppProduct* product;
    BankPreset preset;
    bool isPack;  // a big pack slot, else a small slot in a pair holder
    float price;  // in the reference currency, compared with the player's spending

    ProductDef WithPreset(BankPreset newPreset) const { return {product, newPreset, isPack, price}; }
};

// Packs first, then the gem piles, each from the cheapest.
const std::vector<ProductDef>& ProductDefs();

// Without a known max gross the table as it stands. Otherwise, kind by kind, the first
// page offers as many products as the table does (two packs, three piles): the cheapest
// ones priced above maxGross, or the dearest ones when too few are.
std::vector<ProductDef> ProductsFor(std::optional<float> maxGross);

}  // namespace View::Popups::Bank

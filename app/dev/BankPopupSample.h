#pragma once
// How ui render fills the bank: over a sample player, with a store whose prices are
// formatted in the language's usual currency (USD, EUR in de-DE, RUB in Russian).
// States: "" the first page without a known max gross, "more" the second page,
// "ticket" the first page headed by the golden ticket (a 30 % discount running),
// a number: the first page for that max gross, "bought": the pile of 55 gems credited
// a second after the bank opened (its gems fly into the bank's pane).
//   hotel-dev ui render Popups/BankPopup --state more --lang de --out x.png

#include <string>

#include "foundation/texts/Lang.h"

namespace Platform {
class GameObject;
}

namespace Dev {

// False when the root is not the bank.
bool PreviewBankPopup(Platform::GameObject& root, const std::string& state, Core::Nls::Lang lang);

}  // namespace Dev

/*
 * Registers the bank's component kinds, makes an initialised bank for its caller to show, and
 * holds the single set of season pass hooks that the bank reads.
 */
#include "ui/popups/bank/BankPopups.h"

#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/templates/Templates.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/bank/BankPopup.h"
#include "ui/popups/bank/BankSeasonPassHooks.h"
#include "ui/popups/bank/BankSeasonPassWrapperSlot.h"
#include "ui/popups/bank/BankSlot.h"

namespace View::Popups::Bank {

void RegisterBankPopups(Platform::ComponentRegistry& registry) {
    BankPopup::Register(registry);
    BankSlot::Register(registry);
    BankSeasonPassWrapperSlot::Register(registry);
}

Core::UI::UITaskPtr OpenBankPopup(Core::App& app, const std::string& uiContext, bool isShowGoldenTicket) {
    RegisterSystemPopups();
    BankPopup& bank = Core::UI::Templates::Create<BankPopup>();
    bank.Init(app, uiContext, isShowGoldenTicket);
    return bank.task();
}

BankSeasonPassHooks& BankSeasonPassHooks::Installed() {
    // Made at the first call, so it can be used whatever the order of static initialisation.
    static BankSeasonPassHooks hooks;
    return hooks;
}

// Replaces the whole set: a hook left empty in the argument does not keep its earlier value.
void BankSeasonPassHooks::Install(BankSeasonPassHooks hooks) { Installed() = std::move(hooks); }

}  // namespace View::Popups::Bank

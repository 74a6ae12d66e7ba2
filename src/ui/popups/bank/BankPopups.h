#pragma once
// The bank's kinds for the templates, and the bank as the popup opener makes it.

#include <string>

#include "ui/framework/tasks/UITask.h"

namespace Platform {
class ComponentRegistry;
}
namespace Core {
class App;
}

namespace View::Popups::Bank {

void RegisterBankPopups(Platform::ComponentRegistry& registry);

// Made from its template and initialised, not queued: the caller shows it (enqueues
// it, or opens it inside its own popup). uiContext names the place for the analytics
// of a purchase made there; only the hotel view lets the golden-ticket slot show.
Core::UI::UITaskPtr OpenBankPopup(Core::App& app, const std::string& uiContext, bool isShowGoldenTicket);

}  // namespace View::Popups::Bank

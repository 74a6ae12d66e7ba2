/*
 * Passes one registry to the Register method of each kitty component in turn; a further component
 * of this feature needs its own call here.
 */
#include "ui/popups/goldkitty/GoldKittyPopups.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/goldkitty/GoldKittyBankPopup.h"
#include "ui/popups/goldkitty/GoldKittyIconBtn.h"
#include "ui/popups/goldkitty/TutorialKittyBankScreen.h"

namespace View::Popups {

void RegisterGoldKittyPopups(Platform::ComponentRegistry& registry) {
    GoldKitty::GoldKittyBankPopup::Register(registry);
    GoldKitty::TutorialKittyBankScreen::Register(registry);
    GoldKitty::GoldKittyIconBtn::Register(registry);
}

}  // namespace View::Popups

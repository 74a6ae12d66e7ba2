/*
 * Gathers the registrations of the marathon's views in one call, handing the same registry to each
 * class, which describes its own name and fields.
 */
#include "ui/popups/marathon/MarathonPopups.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/marathon/MarathonAboutLeaguesScreen.h"
#include "ui/popups/marathon/MarathonBgLeague.h"
#include "ui/popups/marathon/MarathonIconBtn.h"
#include "ui/popups/marathon/MarathonLeagueChangePopup.h"
#include "ui/popups/marathon/MarathonLeagueItems.h"
#include "ui/popups/marathon/MarathonLeagueTile.h"
#include "ui/popups/marathon/MarathonMainPopup.h"
#include "ui/popups/marathon/MarathonPlayerRow.h"
#include "ui/popups/marathon/MarathonQualificationPopup.h"
#include "ui/popups/marathon/MarathonTutorialLeagueScreen.h"

namespace View::Popups {

// A new marathon component needs its own line here to be registered along with the rest.
// Registering a popup does not register the parts it refers to, such as the flag strip, so these
// have their own lines.
void RegisterMarathonPopups(Platform::ComponentRegistry& registry) {
    Marathon::MarathonIconBtn::Register(registry);
    Marathon::MarathonQualificationPopup::Register(registry);
    // Comes from the same header as MarathonQualificationPopup, hence no include of its own.
    Marathon::MarathonQualificationDonePopup::Register(registry);
    Marathon::MarathonMainPopup::Register(registry);
    Marathon::MarathonPlayerRow::Register(registry);
    Marathon::MarathonLeagueChangePopup::Register(registry);
    Marathon::MarathonLeagueItems::Register(registry);
    Marathon::MarathonBgLeague::Register(registry);
    Marathon::MarathonLeagueTile::Register(registry);
    Marathon::MarathonAboutLeaguesScreen::Register(registry);
    Marathon::MarathonTutorialLeagueScreen::Register(registry);
}

}  // namespace View::Popups

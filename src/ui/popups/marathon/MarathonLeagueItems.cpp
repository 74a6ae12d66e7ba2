/*
 * Shows one league's flag by switching every item on or off, so a new choice needs no reset first.
 */
#include "ui/popups/marathon/MarathonLeagueItems.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace View::Popups::Marathon {

void MarathonLeagueItems::SelectLeague(int32_t leagueNum) {
    // An empty slot is skipped but still counts: league 3 is index 2.
    for (size_t i = 0; i < leagueItems.size(); ++i)
        if (auto* item = leagueItems[i].Get()) item->SetActive(static_cast<int32_t>(i) + 1 == leagueNum);
}

void MarathonLeagueItems::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MarathonLeagueItems>("MarathonLeagueItems").Field("leagueItems", &MarathonLeagueItems::leagueItems);
}

}  // namespace View::Popups::Marathon

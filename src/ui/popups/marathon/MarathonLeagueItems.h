#pragma once
// A strip of league flags (one object per league, in league order) showing exactly the
// flag of one league.

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
}  // namespace Platform

namespace View::Popups::Marathon {

class MarathonLeagueItems : public Platform::Component {
public:
    std::vector<Platform::Ref<Platform::GameObject>> leagueItems;

    // Shows the flag of league leagueNum (1 for the first item); a number outside the
    // list shows none.
    void SelectLeague(int32_t leagueNum);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Popups::Marathon

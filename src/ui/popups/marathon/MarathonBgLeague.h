#pragma once
// The background the leaderboard draws behind its promotion zone (in the colour of the
// league above) or its drop zone (the league below), with the zone's label in the gap
// beside it.

#include <cstdint>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Text;
class Transform;
}  // namespace Platform

namespace View::Popups::Marathon {

class MarathonBgLeague : public Platform::Component {
public:
    // The templates by league number 1 to 5.
    static constexpr std::string_view bgLeaguePrefs[] = {
        "Units/Marathon/Components/BgLeague_beige", "Units/Marathon/Components/BgLeague_orange",
        "Units/Marathon/Components/BgLeague_green", "Units/Marathon/Components/BgLeague_blue",
        "Units/Marathon/Components/BgLeague_red"};
    // Entry n - 1; a number outside 1 to 5 has none (empty).
    static std::string_view GetBgLeaguePref(int32_t leagueNum);
    // The background of league leagueNum under parent, behind its other children; none
    // for a league without one.
    static MarathonBgLeague* Create(Platform::Transform& parent, int32_t leagueNum);

    Platform::Ref<Platform::GameObject> upPane, downPane;
    Platform::Ref<Platform::Text> upTxt, downTxt;

    // Shows the up or the down pane with its label, and stands from top (downward from
    // the parent's top) over height, keeping its width.
    MarathonBgLeague& Init(bool isUpLeague, float top, float height);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Popups::Marathon

#pragma once
// One league's tile on the about-leagues screen: its name, and for the player's own
// league the larger badge, "Your league" and a glow.

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace Platform

namespace View::Popups::Marathon {

class MarathonLeagueTile : public Platform::Component {
public:
    Platform::Ref<Platform::Text> inactiveTitleTxt, activeTitleTxt, activeYourLeagueTxt;
    Platform::Ref<Platform::GameObject> activeFx, leaguesBadge;
    float activeBadgeScale = 1.3f;

    void Init(int32_t leagueNum, bool active);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Popups::Marathon

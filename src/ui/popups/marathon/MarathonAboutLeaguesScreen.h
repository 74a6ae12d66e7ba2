#pragma once
// Every league as a tile on a horizontal strip ("Units/Marathon/MarathonAboutLeaguesScreen"),
// the player's own enlarged and scrolled to the middle; a tap anywhere closes it. Opened
// from the marathon main popup's league badge and from the developer panel.

#include <cstdint>
#include <vector>

#include "platform/scene/Ref.h"
#include "ui/framework/popups/AnimatedPopup.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Platform

namespace View::Popups::Marathon {

class MarathonLeagueTile;

class MarathonAboutLeaguesScreen : public Core::UI::Pref::AnimatedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Units/Marathon/MarathonAboutLeaguesScreen"};
    static constexpr float openSeconds = 1.5f;
    static constexpr float closeSeconds = 1.0f / 3.0f;

    Platform::Ref<Platform::Text> titleTxt, descriptionTxt, tapToContinueTxt;
    Platform::Ref<Platform::RectTransform> leftPadding, rightPadding, leagueTileBeige;
    std::vector<Platform::Ref<MarathonLeagueTile>> leagueTiles;
    // Arrow k stands between tile k and tile k + 1.
    std::vector<Platform::Ref<Platform::GameObject>> leagueArrows;
    Platform::Ref<Platform::ScrollRect> scrollRect;
    Platform::Ref<Core::Components::Basic::Btn> selfBtn;

    // leagueNum is the player's league (a number above leagueCount marks no tile);
    // leagueCount the leagues the marathon has, tiles past it hidden.
    MarathonAboutLeaguesScreen& Init(int32_t leagueNum, int32_t leagueCount);

    static void Register(Platform::ComponentRegistry& registry);

private:
    void InitScroll(int32_t leagueNum);
};

}  // namespace View::Popups::Marathon

#pragma once
// How the marathon's leagues work, in three steps ("Units/Marathon/MarathonTutorialLeagueScreen");
// opened from the marathon main popup's info button, a tap anywhere closes it.

#include "platform/scene/Ref.h"
#include "ui/framework/popups/AnimatedPopup.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class Text;
}

namespace View::Popups::Marathon {

class MarathonTutorialLeagueScreen : public Core::UI::Pref::AnimatedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Units/Marathon/MarathonTutorialLeagueScreen"};
    static constexpr float openSeconds = 2.1f;
    static constexpr float closeSeconds = 7.0f / 12.0f;

    Platform::Ref<Platform::Text> titleTxt, descriptionTxt, step1Txt, step2Txt, step3Txt, tapToContinueTxt;
    Platform::Ref<Core::Components::Basic::Btn> selfBtn;

    MarathonTutorialLeagueScreen& Init();

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Popups::Marathon

#pragma once
// The gold kitty's explanation ("Units/KittyBank/TutorialKittyBankScreen"): three
// steps and a tap to go on; opened from the kitty popup's info button, with the HUD
// slid away while it shows.

#include "platform/scene/Ref.h"
#include "ui/framework/popups/AnimatedPopup.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class Text;
}

namespace View::Popups::GoldKitty {

class TutorialKittyBankScreen : public Core::UI::Pref::AnimatedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Units/KittyBank/TutorialKittyBankScreen"};
    static constexpr float openSeconds = 2.2f;
    static constexpr float closeSeconds = 1.3f;

    Platform::Ref<Platform::Text> titleTxt, step1Txt, step2Txt, step3Txt, tapToContinueTxt;
    Platform::Ref<Core::Components::Basic::Btn> btn;

    TutorialKittyBankScreen& Init(Core::App& app);

    std::shared_ptr<Core::UI::UIOptions> uiOptions() const override;

    static void Register(Platform::ComponentRegistry& registry);

private:
    Core::App* app = nullptr;
};

}  // namespace View::Popups::GoldKitty

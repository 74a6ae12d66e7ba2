#pragma once
// The gold kitty's button on the hotel view ("Screen/ViewScreen/GoldKittyIconBtn", a
// side button): the gems collected in its cloud and the time left. New score flies in
// as gem icons from the screen's centre, the cloud counting up as they land; a score
// that fell (the kitty was bought) shows at once.

#include <cstdint>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Core {
class App;
}
namespace Core::AppModule::Happenings::GoldKitty {
class GoldKittyCtl;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Core::Components::Fx::FlyIcons {
class FlyGroupAnimatorImpl;
}
namespace Platform {
class ComponentRegistry;
class Text;
}  // namespace Platform

namespace View::Popups::GoldKitty {

class GoldKittyIconBtn : public Platform::Component {
public:
    static constexpr const char* templatePath = "Screen/ViewScreen/GoldKittyIconBtn";
    static constexpr float actionDelay = 0.2f;

    Platform::Ref<Core::Components::Basic::Btn> rootBtn;
    Platform::Ref<Platform::Text> cloudTxt, timerTxt;
    Platform::Ref<Core::Components::Fx::FlyIcons::FlyGroupAnimatorImpl> flyGroupAnimator;

    // Once; later calls do nothing.
    void Init(Core::App& app, Core::AppModule::Happenings::GoldKitty::GoldKittyCtl& ctl);
    bool initialized() const { return ctl != nullptr; }

    void UpdateState();
    void UpdateTimer();
    void SetRewardText();
    // The gain since the score last shown, flown in; ends at once without one.
    Platform::Task<void> MaybePlayAction();

    int32_t realScore() const { return real; }
    int32_t visualScore() const { return visual; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Task<void> RefreshEverySecond();

    Core::App* app = nullptr;
    Core::AppModule::Happenings::GoldKitty::GoldKittyCtl* ctl = nullptr;
    int32_t real = 0;
    int32_t visual = 0;
};

}  // namespace View::Popups::GoldKitty

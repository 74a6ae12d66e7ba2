#pragma once
// The season pass's icon on the hotel view: the pair of pictures of the pass's
// skin, the countdown to the pass's end every second, and the token income's
// animation ("+ N", the trigger "income" until "income_finished" or 4 s), which
// starts once the HUD holding the icon has slid back into place (at most 2 s later).
// A tap goes to the controller.

#include <cstdint>
#include <string>

#include "platform/async/Task.h"
#include "ui/popups/seasonpass/icon/ScreenBtn.h"

namespace Platform {
class Animator;
class Text;
class Transform;
}  // namespace Platform
namespace Core::AppModule::Happenings::SeasonPass {
class SeasonPassCtl;
}

namespace Core::AppModule::Happenings::SeasonPass::View {

class SeasonPassIconBtn : public ScreenBtn {
public:
    static constexpr const char* incomeName = "income";
    static constexpr const char* incomeFinishedName = "income_finished";
    static constexpr float incomeTimeoutSeconds = 4;
    // How long the income waits for the icon to be in place; after that it plays anyway,
    // so a HUD kept hidden does not hold the routines that await it.
    static constexpr float inPlaceTimeoutSeconds = 2;

    Platform::Ref<Platform::Animator> animator;
    Platform::Ref<Platform::Text> animText, timerTxt;
    Platform::Ref<Platform::GameObject> cabaretIcon, halloweenIcon, cabaretAnimIcon, halloweenAnimIcon;
    Platform::Ref<Platform::Transform> tooltipAnchor;

    void Init(Core::App& app, SeasonPassCtl& ctl);
    // Shows exactly the pictures of the running pass's skin.
    void UpdateIcon();
    // Shows the tokens gained since the icon's count; ends at once without a gain.
    Platform::Task<void> PlayIncomeAnim();
    // The time left of the running pass; empty once it has passed or without one.
    void UpdateTimer();

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Task<void> UpdateEverySecond();

    SeasonPassCtl* ctl = nullptr;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace Core::AppModule::Happenings::SeasonPass::View

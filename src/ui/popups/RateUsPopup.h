#pragma once
// Asks the player to rate the game, on the queue, after chosen levels. The rate
// button runs the rate action (the player's command) and, once the popup has closed,
// asks the store for its review; the close button and the veil close it. The logo is
// the desktop and web edition's on those platforms, else the mobile one's (checked each frame).

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Platform {
class Button;
class GameObject;
class Text;
}  // namespace Platform

namespace View::Popups {

class RateUsPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/RateUsPopup"};

    Platform::Ref<Platform::Text> titleText;
    Platform::Ref<Platform::Button> rateBtn, closeBtn;
    Platform::Ref<Platform::GameObject> logoBrindlewoodImg, logoQuoravelleImg;

    // Not once rated; else when the furthest hotel's list holds the level just
    // completed there (its current level minus 1).
    static bool IsCanShow(bool rated, const std::vector<int32_t>& rateUsLevels, int32_t currentLevel);

    static RateUsPopup& Create();
    // rate: the player's rate command and its analytics event; requestStoreReview runs
    // once the popup has closed; onFirstShow: the analytics event of the showing.
    void Init(std::function<void()> rate, std::function<void()> requestStoreReview,
              std::function<void()> onFirstShow = {});

    // The veil stays clear: it only catches the taps beside the popup.
    void AddToShowSequence(Platform::Sequence& sequence) override;
    void AddToHideSequence(Platform::Sequence&) override {}

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BeforeFirstShow() override;
    void Update() override;

private:
    std::function<void()> rate, review, shown;
    Platform::SubscriptionBag clicks;
};

}  // namespace View::Popups

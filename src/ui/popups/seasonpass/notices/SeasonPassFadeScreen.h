#pragma once
// The full-screen season-pass notices' common part: a backdrop that fades in to
// opaque white over 0.5 s while the content fades and settles, the reverse on
// hiding, and the continue and close buttons that hide and close the screen.

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/BasePopup.h"

namespace Platform {
class CanvasGroup;
class Image;
class Transform;
}  // namespace Platform
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic

namespace Core::AppModule::Happenings::SeasonPass::View {

class SeasonPassFadeScreen : public Core::UI::Pref::BasePopup {
public:
    static constexpr float fadeDuration = 0.5f;

    Platform::Ref<Platform::Image> bg;
    Platform::Ref<Platform::CanvasGroup> selfGroup, contentSelfGroup;
    Platform::Ref<Platform::Transform> content;
    Platform::Ref<Core::Components::Basic::BtnText> continueBtn;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn;

    SeasonPassFadeScreen();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void SetInitialState() override;
    // Both buttons hide and close the screen, once.
    void WireCloseButtons();
    void Close();

private:
    void FadeIn(Done done);
    void FadeOut(Done done);

    Platform::SubscriptionBag clicks;
};

}  // namespace Core::AppModule::Happenings::SeasonPass::View

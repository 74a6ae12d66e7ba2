/*
 * Drives the fading and closing of a full-screen notice. The constructor hands the popup base a
 * show and a hide animation, and both run a single value t through Apply, so that backdrop, groups
 * and scale stay in step. Derived screens call WireCloseButtons from their Init, and a click then
 * goes through Close to HideAndClose. Each animation reports its end through the Done callback it
 * was given.
 */
#include "ui/popups/seasonpass/notices/SeasonPassFadeScreen.h"

#include "foundation/engine/TweenKeeper.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"

namespace Core::AppModule::Happenings::SeasonPass::View {
namespace {

constexpr Platform::Color bgTargetColor = Platform::Color::white();
constexpr float contentStartScale = 0.92f;

// From 0 to 1 and back: the backdrop's alpha towards opaque white, the groups'
// alpha and the content's scale.
void Apply(SeasonPassFadeScreen& screen, float t) {
    if (auto* image = screen.bg.Get()) image->color = {bgTargetColor.r, bgTargetColor.g, bgTargetColor.b, t};
    if (auto* group = screen.selfGroup.Get()) group->alpha = t;
    if (auto* group = screen.contentSelfGroup.Get()) group->alpha = t;
    if (auto* transform = screen.content.Get()) {
        // The content grows from 0.92 to full size: at t = 0.5 the scale is 0.92 + 0.08 * 0.5 =
        // 0.96.
        const float scale = contentStartScale + (1 - contentStartScale) * t;
        transform->SetLocalScale({scale, scale, 1});
    }
}

}  // namespace

SeasonPassFadeScreen::SeasonPassFadeScreen() {
    showAnim = [](BasePopup& popup, Done done) { static_cast<SeasonPassFadeScreen&>(popup).FadeIn(std::move(done)); };
    hideAnim = [](BasePopup& popup, Done done) { static_cast<SeasonPassFadeScreen&>(popup).FadeOut(std::move(done)); };
}

void SeasonPassFadeScreen::SetInitialState() {
    gameObject().SetActive(false);
    BasePopup::SetInitialState();
}

void SeasonPassFadeScreen::FadeIn(Done done) {
    ShowRaw();
    // Puts the t = 0 look on the screen at once, so that the template's own alpha and scale don't
    // show before the tween's first step.
    Apply(*this, 0);
    // The tween holds a Ref instead of this, so a step that comes after the screen is gone finds
    // null and does nothing.
    Platform::Ref<SeasonPassFadeScreen> self(this);
    auto fade = Platform::TweenManager::Main().To<float>(
        [] { return 0.0f; },
        [self](float t) {
            if (auto* screen = self.Get()) Apply(*screen, t);
        },
        1.0f, fadeDuration);
    Core::Utils::Engine::TweenKeeper::Sequence(*this).Append(fade).AppendCallback([done = std::move(done)] {
        if (done) done();
    });
}

void SeasonPassFadeScreen::FadeOut(Done done) {
    Platform::Ref<SeasonPassFadeScreen> self(this);
    auto fade = Platform::TweenManager::Main().To<float>(
        [] { return 1.0f; },
        [self](float t) {
            if (auto* screen = self.Get()) Apply(*screen, t);
        },
        0.0f, fadeDuration);
    Core::Utils::Engine::TweenKeeper::Sequence(*this).Append(fade).AppendCallback([self, done = std::move(done)] {
        // Hiding waits for the end of the fade, which it would otherwise cut off. done is called
        // whether or not the screen still exists by then.
        if (auto* screen = self.Get()) screen->HideRaw();
        if (done) done();
    });
}

void SeasonPassFadeScreen::WireCloseButtons() {
    if (auto* button = continueBtn.Get()) clicks += button->onClick.Subscribe([this] { Close(); });
    if (auto* button = closeBtn.Get()) clicks += button->onClick.Subscribe([this] { Close(); });
}

void SeasonPassFadeScreen::Close() {
    // A second click on either button while the screen is already finishing stops here, so
    // HideAndClose isn't started again.
    if (IsFinishingOrFinished()) return;
    HideAndClose();
}

void SeasonPassFadeScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassFadeScreen>("SeasonPassFadeScreen")
        .Extends<Core::UI::Pref::BasePopup>()
        .Field("bg", &SeasonPassFadeScreen::bg)
        .Field("selfGroup", &SeasonPassFadeScreen::selfGroup)
        .Field("contentSelfGroup", &SeasonPassFadeScreen::contentSelfGroup)
        .Field("content", &SeasonPassFadeScreen::content)
        .Field("continueBtn", &SeasonPassFadeScreen::continueBtn)
        .Field("closeBtn", &SeasonPassFadeScreen::closeBtn);
}

}  // namespace Core::AppModule::Happenings::SeasonPass::View

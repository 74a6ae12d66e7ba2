/*
 * Drives the achievement book button of the hotel view: its click, its attention sign and its
 * visibility around the tutorial. Awake binds the click and two signals shared by all instances;
 * Init then supplies the app, refreshes the sign and starts a loop that repeats this each second.
 * The static methods only raise the signals, so callers need no pointer to a button.
 */
#include "ui/screens/hotelview/AchievementBookBtn.h"

#include "common/App.h"
#include "data/player/achievements/PlayerAchievement.h"
#include "foundation/engine/TweenKeeper.h"
#include "platform/async/Waits.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "services/achievements/AchievementsModule.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/screens/hotelview/HudHooks.h"

namespace View::Components {
namespace {

// A function-local static is built on first use, so it is ready however early a button subscribes.
Platform::Signal<>& TutorialShow() {
    static Platform::Signal<> signal;
    return signal;
}

Platform::Signal<>& BtnHide() {
    static Platform::Signal<> signal;
    return signal;
}

}  // namespace

void AchievementBookBtn::Awake() {
    if (auto* button = btn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] {
            // The hook is looked up at click time, so it may be installed after Awake. Until Init
            // has set app, a click does nothing.
            const auto& open = View::Screen::HudHooks::Installed().openAchievementBookPopup;
            if (app && open) open();
        }));
    // Bound to the object, so a destroyed button leaves both lists.
    Platform::ObjectSubscriptions::Bind(*this, TutorialShow().Subscribe([this] { FadeIn(); }));
    Platform::ObjectSubscriptions::Bind(*this, BtnHide().Subscribe([this] { HideBtn(); }));
}

// The app must be stored first, as UpdateAttention reads it. Each call starts another loop, so
// call this once per button.
void AchievementBookBtn::Init(Core::App& owner) {
    app = &owner;
    UpdateAttention();
    UpdateEverySecond().Forget(Platform::CancelReport::ignore);
    const auto& pending = View::Screen::HudHooks::Installed().isAchievementBookLessonPending;
    // With the lesson pending, the button stays transparent until ShowTutorialAnimation raises its
    // signal.
    if (pending && pending()) HideBtn();
}

Platform::Task<void> AchievementBookBtn::UpdateEverySecond() {
    // For the button's life: the side-button pass hides and shows it again.
    const Platform::CancellationToken token = gameObject().DestroyToken();
    for (;;) {
        // The wait comes first because Init has already refreshed the sign. The loop has no exit
        // of its own and relies on the token to end it.
        co_await Platform::Delay(1, token);
        UpdateAttention();
    }
}

void AchievementBookBtn::HideBtn() {
    if (auto* group = canvasGroup.Get()) group->alpha = 0;
    if (auto* group = iconCanvasGroup.Get()) group->alpha = 0;
}

void AchievementBookBtn::FadeIn() {
    Platform::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    // The tween's lambdas run over later frames, so they hold a Ref and test it each time instead
    // of keeping the raw pointer.
    Platform::Ref<Platform::CanvasGroup> ref(group);
    auto tween = Platform::TweenManager::Main().To<float>(
        [ref] { return ref ? ref->alpha : 1.0f; },
        [ref](float value) {
            if (ref) ref->alpha = value;
        },
        1.0f, 0.5f);
    Core::Utils::Engine::TweenKeeper::Add(gameObject(), tween);
}

// One claimable achievement is enough to light the sign, and the rest are then not asked. Without
// an app or its module the sign is switched off.
void AchievementBookBtn::UpdateAttention() {
    bool ready = false;
    if (app && app->achievementModule)
        for (const auto* achievement : app->achievementModule->GetVisualAchievements())
            ready = ready || (achievement && achievement->IsRewardAvailableNow());
    if (auto* sign = attentionSign.Get()) sign->SetActive(ready);
}

void AchievementBookBtn::ShowTutorialAnimation() { TutorialShow().Invoke(); }

void AchievementBookBtn::HideAchievementBtn() { BtnHide().Invoke(); }

void AchievementBookBtn::Register(Platform::ComponentRegistry& registry) {
    registry.Add<AchievementBookBtn>("AchievementBookBtn")
        .Field("canvasGroup", &AchievementBookBtn::canvasGroup)
        .Field("iconCanvasGroup", &AchievementBookBtn::iconCanvasGroup)
        .Field("attentionSign", &AchievementBookBtn::attentionSign)
        .Field("btn", &AchievementBookBtn::btn);
}

}  // namespace View::Components

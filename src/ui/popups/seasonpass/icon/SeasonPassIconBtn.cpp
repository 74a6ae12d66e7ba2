#include "ui/popups/seasonpass/icon/SeasonPassIconBtn.h"

#include <functional>

#include "data/player/happenings/PlayerHappening.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "foundation/engine/animation/AnimatorExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "ui/framework/tabs/MoveOffScreen.h"
#include "ui/popups/seasonpass/offers/OfferCountdown.h"

namespace Core::AppModule::Happenings::SeasonPass::View {
namespace {

void Show(Platform::GameObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

}  // namespace

void SeasonPassIconBtn::Init(Core::App& app, SeasonPassCtl& controller) {
    BaseInit(app);
    ctl = &controller;
    subscriptions += onClick.Subscribe([this] {
        if (ctl) ctl->OnIconBtnClick(tooltipAnchor ? tooltipAnchor.Get() : &transform());
    });
    UpdateIcon();
    UpdateTimer();
    UpdateEverySecond().Forget(Platform::CancelReport::ignore);
}

void SeasonPassIconBtn::UpdateIcon() {
    auto skin = Model::Happenings::SeasonPassSkin::none;
    if (ctl && ctl->ah() && ctl->ah()->meta && ctl->ah()->meta->seasonPass) skin = ctl->ah()->meta->seasonPass->skin;
    const bool cabaret = skin == Model::Happenings::SeasonPassSkin::cabaret;
    const bool halloween = skin == Model::Happenings::SeasonPassSkin::halloween;
    Show(cabaretIcon.Get(), cabaret);
    Show(cabaretAnimIcon.Get(), cabaret);
    Show(halloweenIcon.Get(), halloween);
    Show(halloweenAnimIcon.Get(), halloween);
}

void SeasonPassIconBtn::UpdateTimer() {
    Platform::Text* text = timerTxt.Get();
    if (!text || !ctl) return;
    text->SetText(::View::Popups::SeasonPass::SeasonCountdownText(*ctl));
}

Platform::Task<void> SeasonPassIconBtn::UpdateEverySecond() {
    const Platform::CancellationToken token = gameObject().DestroyToken();
    for (;;) {
        co_await Platform::Delay(1, token);
        UpdateTimer();
    }
}

Platform::Task<void> SeasonPassIconBtn::PlayIncomeAnim() {
    UpdateState();
    const int32_t gained = ctl ? ctl->realTokens() - ctl->iconTokens() : 0;
    Platform::Animator* anim = animator.Get();
    if (gained < 1 || !anim) co_return;
    // After a screen that hid the HUD its column slides back in; counted while it moves,
    // the gain shows half off the screen.
    const Platform::Ref<SeasonPassIconBtn> self(this);
    const double giveUpAt = Platform::Time::time() + inPlaceTimeoutSeconds;
    std::function<bool()> inPlace = [self, giveUpAt] {
        return !self || ::View::Components::OffScreen::IsInPlace(self->gameObject()) || Platform::Time::time() >= giveUpAt;
    };
    Platform::Task<void> placed = Platform::WaitUntil(std::move(inPlace));
    co_await placed;
    if (!self || !(anim = animator.Get())) co_return;
    if (Platform::Text* text = animText.Get()) text->SetText("+ " + std::to_string(gained));
    auto& finished = Core::Utils::Engine::AnimationTools::AnimatorExtensions::GetTaskTrigger(*anim, incomeFinishedName);
    Platform::Task<void> ended = finished.TaskOrTimeout(incomeTimeoutSeconds);
    anim->SetTrigger(incomeName);
    co_await ended;
}

void SeasonPassIconBtn::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassIconBtn>("SeasonPassIconBtn")
        .Extends<ScreenBtn>()
        .Field("animator", &SeasonPassIconBtn::animator)
        .Field("animText", &SeasonPassIconBtn::animText)
        .Field("timerTxt", &SeasonPassIconBtn::timerTxt)
        .Field("cabaretIcon", &SeasonPassIconBtn::cabaretIcon)
        .Field("halloweenIcon", &SeasonPassIconBtn::halloweenIcon)
        .Field("cabaretAnimIcon", &SeasonPassIconBtn::cabaretAnimIcon)
        .Field("halloweenAnimIcon", &SeasonPassIconBtn::halloweenAnimIcon)
        .Field("tooltipAnchor", &SeasonPassIconBtn::tooltipAnchor);
}

}  // namespace Core::AppModule::Happenings::SeasonPass::View

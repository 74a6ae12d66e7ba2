/*
 * Tells the player which restriction failed and closes on a timer. Init chooses the icon and
 * message, places the body and hides the icons that copies will fly to. The show animation waits,
 * fades in and then reveals those icons, while the timer set in BeforeFirstShow runs towards
 * ClosePopup. ClosePopup runs the caller's callback and starts the hiding, whose animation sends
 * off the icon copies and fades out.
 */
#include "ui/popups/level/notices/RestrictionFailPopup.h"

#include <utility>

#include "foundation/texts/TextId.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelMain.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "foundation/engine/TweenKeeper.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/popups/level/notices/NoticeFlights.h"
#include "ui/popups/level/notices/TimedClose.h"

namespace View::Popups {
namespace {

// Both lambdas go through a Ref, so a group destroyed in mid-fade leaves the tween reading 0 and
// writing nothing.
Platform::Tween FadeTo(Core::UI::Pref::BasePopup& popup, float alpha, float seconds) {
    const Platform::Ref<Platform::CanvasGroup> group = popup.canvasGroup;
    return Platform::TweenManager::Main().To<float>(
        [group]() { return group ? group->alpha : 0.0f; },
        [group](float a) {
            if (auto* g = group.Get()) g->alpha = a;
        },
        alpha, seconds);
}

}  // namespace

// Hotel 3 with noExpire failed gives (0, -450); with just noTrash failed it gives nothing, and
// Init leaves the body where it is.
std::optional<Platform::Vector2> RestrictionFailPopup::BodyPosition(int32_t hotelId,
                                                                   const Model::Game::GameGoalsStatus& status) {
    if (hotelId == 3 && (status.noBanishRestrictionFailed || status.noExpireRestrictionFailed))
        return Platform::Vector2{0, -450};
    if (hotelId == 4 && status.noExpireRestrictionFailed) return Platform::Vector2{0, 400};
    return std::nullopt;
}

void RestrictionFailPopup::InitBindings() {
    WrappedPopup::InitBindings();
    initialState = [](BasePopup& popup) { popup.transform().SetLocalScale({1, 1, 1}); };
    showAnim = [](BasePopup& popup, Done done) {
        popup.ShowRaw();
        // Without this the popup could stand visible through the 1 s delay before the fade.
        if (auto* group = popup.canvasGroup.Get()) group->alpha = 0;
        Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(popup.gameObject());
        sequence.AppendInterval(showDelay)
            .Append(FadeTo(popup, 1, fadeInSeconds))
            .OnComplete([self = Platform::Ref<BasePopup>(&popup), done = std::move(done)]() {
                // The icon shows once the in-level screen's copy has flown in; one whose
                // copy did not come shows now.
                if (auto* p = self.Get()) Notices::ShowFlyTargets(p->gameObject());
                // Called even when the popup is gone, so that whoever waits for the show to end is
                // not left waiting. It comes about 2 s after the start: 1 s of delay and 1 s of
                // fade.
                done();
            });
    };
    hideAnim = [](BasePopup& popup, Done done) {
        // Fired before the fade and HideRaw, as FireFlyIcons finds just the icons that are active.
        Notices::FireFlyIcons(popup.gameObject());
        Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(popup.gameObject());
        sequence.Append(FadeTo(popup, 0, fadeOutSeconds)).OnComplete([self = Platform::Ref<BasePopup>(&popup), done]() {
            if (auto* p = self.Get()) p->HideRaw();
            done();
        });
    };
}

void RestrictionFailPopup::Init(Model::Game::Game& game, const Model::Game::GameGoalsStatus& status,
                                std::function<void()> closing) {
    onClosing = std::move(closing);
    for (auto* icon : {noBanishIcon.Get(), noTrashIcon.Get(), noExpireIcon.Get()})
        if (icon) icon->gameObject().SetActive(false);
    using Core::Nls::TextId;
    const auto show = [this](const Platform::Ref<IconWithOutline>& icon, const Core::Nls::TextId0& message) {
        if (auto* i = icon.Get()) i->gameObject().SetActive(true);
        if (auto* t = text.Get()) t->SetText(message.GetText());
    };
    // One message at most: with noBanish and noExpire both failed, noBanish shows. With none
    // failed, the text is left as it was.
    if (status.noBanishRestrictionFailed) show(noBanishIcon, TextId::LevelBriefingStripPopup_goal_noBanish);
    else if (status.noTrashRestrictionFailed) show(noTrashIcon, TextId::LevelBriefingStripPopup_goal_noTrash);
    else if (status.noExpireRestrictionFailed) show(noExpireIcon, TextId::LevelBriefingStripPopup_goal_noExpire);
    if (auto* body = bodyRect.Get()) {
        // Without a level main the hotel is 0, for which BodyPosition has no entry.
        const int32_t hotelId = game.main ? game.main->CurrentHotelId() : 0;
        if (auto position = BodyPosition(hotelId, status)) body->SetAnchoredPosition(*position);
    }
    Notices::HideFlyTargets(gameObject());
    Initialized();
}

void RestrictionFailPopup::BeforeFirstShow() {
    // The raw this holds, as AfterSeconds checks the popup's Ref before it calls the action.
    Notices::CloseAfter(*this, popupDuration, [this]() { ClosePopup(); });
}

void RestrictionFailPopup::ClosePopup() {
    if (IsFinishingOrFinished()) return;
    // Runs ahead of HideAndClose, so the caller acts before the hiding starts.
    if (auto closing = std::move(onClosing)) closing();
    HideAndClose();
}

void RestrictionFailPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<RestrictionFailPopup>("RestrictionFailPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("noBanishIcon", &RestrictionFailPopup::noBanishIcon)
        .Field("noTrashIcon", &RestrictionFailPopup::noTrashIcon)
        .Field("noExpireIcon", &RestrictionFailPopup::noExpireIcon)
        .Field("text", &RestrictionFailPopup::text)
        .Field("bodyRect", &RestrictionFailPopup::bodyRect);
}

}  // namespace View::Popups

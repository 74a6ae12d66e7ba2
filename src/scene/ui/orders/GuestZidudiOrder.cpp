/*
 * Shows a bubble that may start inactive and grow later, and takes its smile away when the yellow
 * phase begins. Init stores the level and timer, then starts the ring and the wait that ends the
 * smile; ResetTimer starts both over. AppearAnim and ActivateAnim meet in AppearStep, which picks
 * the size by the active flag.
 */
#include "scene/ui/orders/GuestZidudiOrder.h"

#include "level/runtime/game/Extensions.h"
#include "level/runtime/game/Game.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "scene/ui/PieceMotion.h"
#include "scene/ui/timers/OrderTimer.h"

namespace View::SceneUI::Orders {

void GuestZidudiOrder::Awake() { PieceMotion::FollowLevelPause(gameObject()); }

void GuestZidudiOrder::Init(Model::Game::Game& level, const Model::Director::GuestTimer& guestTimer,
                            std::string icon, bool showSmile, bool isActive) {
    game = &level;
    timer = guestTimer;
    iconSprite = std::move(icon);
    // The given value is kept apart because the wait clears showSmileIcon, and ResetTimer needs it
    // to bring the smile back.
    initialShowSmileIcon = showSmileIcon = showSmile;
    active = isActive;
    orderTimer->InitOrReset(level, guestTimer);
    if (orderSprite) orderSprite->sprite = iconSprite;
    RefreshSmileIcon();
    StartHideSmileRoutine();
}

// An inactive bubble may still hold a smile to show: ActivateAnim reveals it, unless the yellow
// tick came first.
bool GuestZidudiOrder::smileIconShown() const { return showSmileIcon && active; }

void GuestZidudiOrder::RefreshSmileIcon() {
    if (smileIcon) smileIcon->SetActive(smileIconShown());
}

void GuestZidudiOrder::AppearAnim() {
    orderContainer->SetLocalScale({0, 0, 0});
    // AppearStep fades the icon in only for an active bubble, so an inactive one keeps it
    // transparent until ActivateAnim.
    if (orderSprite) orderSprite->color.a = 0;
    AppearStep();
}

void GuestZidudiOrder::AppearStep() {
    seq = PieceMotion::Sequence(gameObject(), game.Get());
    const Platform::Vector3 size = active ? Platform::Vector3{1, 1, 1} : inactiveScale;
    seq.Append(PieceMotion::Scale(*orderContainer, size, appearDuration).SetEase(Platform::Ease::outBack));
    if (active && orderSprite) seq.Join(PieceMotion::Fade(*orderSprite, 1, appearDuration));
}

void GuestZidudiOrder::ActivateAnim() {
    active = true;
    RefreshSmileIcon();
    seq.Kill(false);
    AppearStep();
}

void GuestZidudiOrder::ResetTimer(const Model::Director::GuestTimer& guestTimer) {
    timer = guestTimer;
    orderTimer->InitOrReset(*game, guestTimer);
    showSmileIcon = initialShowSmileIcon;
    RefreshSmileIcon();
    StartHideSmileRoutine();
}

void GuestZidudiOrder::HideAndDestroyAnim() {
    seq.Kill(false);
    seq = PieceMotion::Sequence(gameObject(), game.Get());
    seq.Append(PieceMotion::Scale(*orderContainer, {0, 0, 0}, hideDuration).SetEase(Platform::Ease::inBack));
    if (orderSprite) seq.Join(PieceMotion::Fade(*orderSprite, 0, hideDuration));
    Platform::Ref<Platform::GameObject> self(gameObject());
    seq.OnComplete([self] {
        if (self) Platform::GameObject::Destroy(self.Get());
    });
}

void GuestZidudiOrder::StartHideSmileRoutine() {
    // Comes before the early return, so a former wait can't hide the smile at the old timer's
    // yellow tick.
    hideSmile.Cancel();
    if (!showSmileIcon || !game) return;
    hideSmile = Platform::CancellationSource::CreateLinked({gameObject().DestroyToken()});
    HideSmileAtYellow(hideSmile.Token()).Forget(Platform::CancelReport::ignore);
}

// Waits quietly: most bubbles go before their yellow tick, and a wait ended by an error
// would throw it through the routines for each.
Platform::Task<void> GuestZidudiOrder::HideSmileAtYellow(Platform::CancellationToken token) {
    // The wait is counted from the current tick: with yellowTime 500 at tick 420 it lasts 80
    // ticks.
    auto yellow = Model::Game::GameExtensions::WaitForTicksUnlessCancelled(*game, timer.yellowTime - game->ticks(), token);
    if (!co_await yellow) co_return;
    showSmileIcon = false;
    RefreshSmileIcon();
}

}  // namespace View::SceneUI::Orders

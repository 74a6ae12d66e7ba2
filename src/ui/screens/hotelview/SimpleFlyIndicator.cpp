/*
 * Builds indicators from templates, places them, and runs their show, flight and closing. Each
 * factory goes through Make and then through GameInit, for a point in a level, or ViewInit, for a
 * point on a screen; none of them calls AppearAndFly, which is left to the caller. AppearAndFly
 * fires onAppear and then either starts a countdown to the close or waits and hands over to the
 * FlyIcon. The paused flag set by the pause event holds the countdown, and the same event is
 * passed on to the icon.
 */
#include "ui/screens/hotelview/SimpleFlyIndicator.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/texts/TextId.h"
#include "level/runtime/game/Game.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/async/Waits.h"
#include "platform/camera/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSortOrder.h"
#include "platform/ui/Text.h"
#include "scene/camera/HotelCamera.h"
#include "scene/hotels/HotelObj.h"
#include "ui/screens/hotelview/FlyIcon.h"

namespace View::Components {
namespace {

constexpr const char* gameFolder = "Components/Indicators/Game/";
constexpr const char* viewFolder = "Components/Indicators/View/";

// Game and View are functions here, not the namespaces of the same names: Game("LikeFlyIndicator")
// gives "Components/Indicators/Game/LikeFlyIndicator".
std::string Game(const char* name) { return std::string(gameFolder) + name; }
std::string View(const char* name) { return std::string(viewFolder) + name; }

}  // namespace

// The stem "GameCoinFlyIndicator" with region 2 gives
// "Components/Indicators/Game/GameCoinFlyIndicator2". The factories call this while building the
// argument of Make, so a throw here leaves no half-made indicator behind.
std::string SimpleFlyIndicator::CoinTemplate(const char* stem, int32_t regionId) {
    if (regionId != 1 && regionId != 2) throw Core::Utils::GameError("Undefined regionId for GameCoinFlyIndicator");
    return Game(stem) + std::to_string(regionId);
}

void SimpleFlyIndicator::InitBindings() {
    // The handler holds a bare this, so the subscription must not outlive the component; it is
    // attached to the component's own object.
    Model::GameEvents::GameEventHandler::AddTo<Model::GameEvents::Events::PauseGameEvent>(
        gameObject(), [this](const Model::GameEvents::Events::PauseGameEvent& ev) { OnPauseGameEvent(ev.pause); });
}

void SimpleFlyIndicator::OnPauseGameEvent(bool pause) {
    // Resuming sets the speed to exactly 1, so a different speed given to the animator elsewhere
    // does not survive a pause.
    if (auto* anim = animator.Get()) anim->SetSpeed(pause ? 0.0f : 1.0f);
    if (auto* skeleton = skeletonGraphic.Get()) skeleton->SetTimeScale(pause ? 0.0f : 1.0f);
    paused = pause;
    if (auto* icon = flyIcon.Get()) icon->OnPauseGameEvent(pause);
}

void SimpleFlyIndicator::SetTextColor(Platform::Color color) {
    if (auto* label = text.Get()) label->color = color;
}

void SimpleFlyIndicator::SetAmount(int32_t amount) {
    if (auto* label = text.Get()) {
        label->key.clear();
        label->SetText(fmt::format("+{0}", amount));
    }
}

Platform::Task<void> SimpleFlyIndicator::AppearAndFly(bool fly, std::optional<std::string> slotTag) {
    // The tag has to be in place before the flight, because the icon looks for its target by id
    // and tag.
    if (auto* icon = flyIcon.Get()) icon->slotTag = std::move(slotTag);
    if (auto* anim = animator.Get()) anim->SetBool(flyName, fly);
    // Fired ahead of both paths, so the 0.667 s timer of a double coin runs alongside the show
    // time. With the default showDuration of 1 the full amount is due about a third of a second
    // before a flight would start.
    onAppear.Invoke();
    if (!fly) {
        // Not awaited: the caller's task ends here while the countdown goes on by itself.
        CloseAfterShowing().Forget(Platform::CancelReport::ignore);
        co_return;
    }
    // The object can be destroyed while this coroutine is suspended, so the Ref is tested after
    // each wait before a member is touched.
    Platform::Ref<SimpleFlyIndicator> self(this);
    co_await Platform::Delay(showDuration, gameObject().DestroyToken());
    if (!self) co_return;
    if (auto* icon = flyIcon.Get()) co_await icon->FlyIndicator();
    if (self) CloseRaw();
}

Platform::Task<void> SimpleFlyIndicator::CloseAfterShowing() {
    // Counts only unpaused time.
    Platform::Ref<SimpleFlyIndicator> self(this);
    // Fetched once before the loop, since the object may be gone after any of the waits.
    const Platform::CancellationToken token = gameObject().DestroyToken();
    // With both values at their default of 1 the countdown starts at 2 s. A level paused for 5 s
    // in the middle closes the indicator 5 s later, as those frames take nothing off.
    float left = showDuration + destroyDelay;
    while (left > 0) {
        co_await Platform::NextFrame(token);
        if (!self) co_return;
        if (!paused) left -= Platform::Time::deltaTime();
    }
    CloseRaw();
}

Platform::Task<void> SimpleFlyIndicator::ShowFullAmountLater(int32_t coins) {
    Platform::Ref<SimpleFlyIndicator> self(this);
    co_await Platform::Delay(0.667f, gameObject().DestroyToken());
    if (self) SetAmount(coins);
}

// Runs the same three steps in the same order for all the factories. Position, sort order and
// amount are set only after it returns.
SimpleFlyIndicator& SimpleFlyIndicator::Make(const std::string& path) {
    auto& made = Core::UI::Pref::SimpleWrapper::Create<SimpleFlyIndicator>(path);
    made.Initialized();
    made.StartTask();
    return made;
}

// The point belongs to the hotel scene and is seen through the hotel's camera, so it is projected
// to the screen first and then converted to canvas coordinates with z at 0. Without a hotel or its
// camera the indicator stays where it was created, but it still gets its sort order.
SimpleFlyIndicator& SimpleFlyIndicator::GameInit(SimpleFlyIndicator& made, Model::Game::Game& game,
                                                 Platform::Transform& pos) {
    if (auto* wrapper = made.wrapper.Get())
        if (Platform::Canvas* canvas = wrapper->canvas()) canvas->SetSortOrder(Platform::CanvasSortOrder::inGameFlying);
    World::Hotel::Hotels::HotelObj* hotel = game.hotel.Get();
    if (hotel && hotel->cam) {
        const Platform::Vector3 screen = hotel->cam->cam().WorldToScreenPoint(pos.position());
        const Platform::Vector2 world = Platform::Canvas::ScreenToWorld({screen.x, screen.y});
        made.transform().SetPosition({world.x, world.y, 0});
    }
    return made;
}

// No camera conversion is needed here: the position is copied as it is. A null pos leaves the
// indicator where it was created.
SimpleFlyIndicator& SimpleFlyIndicator::ViewInit(SimpleFlyIndicator& made, Platform::Transform* pos) {
    if (auto* wrapper = made.wrapper.Get())
        if (Platform::Canvas* canvas = wrapper->canvas()) canvas->SetSortOrder(Platform::CanvasSortOrder::viewFlying);
    if (pos) made.transform().SetPosition(pos->position());
    return made;
}

SimpleFlyIndicator& SimpleFlyIndicator::LikeFlyIndicator(Model::Game::Game& game, Platform::Transform& pos) {
    return GameInit(Make(Game("LikeFlyIndicator")), game, pos);
}

SimpleFlyIndicator& SimpleFlyIndicator::SmileFlyIndicator(Model::Game::Game& game, Platform::Transform& pos) {
    return GameInit(Make(Game("SmileFlyIndicator")), game, pos);
}

SimpleFlyIndicator& SimpleFlyIndicator::GameCoinFlyIndicator(Model::Game::Game& game, Platform::Transform& pos,
                                                             int32_t coins, int32_t regionId) {
    SimpleFlyIndicator& made = GameInit(Make(CoinTemplate("GameCoinFlyIndicator", regionId)), game, pos);
    made.SetAmount(coins);
    return made;
}

SimpleFlyIndicator& SimpleFlyIndicator::GameDoubleCoinFlyIndicator(Model::Game::Game& game, Platform::Transform& pos,
                                                                   int32_t coins, int32_t regionId) {
    SimpleFlyIndicator& made = GameInit(Make(CoinTemplate("GameDoubleCoinFlyIndicator", regionId)), game, pos);
    // Integer division: 7 coins appear as +3 first and as +7 once ShowFullAmountLater has run.
    made.SetAmount(coins / 2);
    // The subscription is made before the indicator is returned, so it is ready when the caller
    // starts AppearAndFly. The Ref lets the callback do nothing if the indicator has gone.
    Platform::Ref<SimpleFlyIndicator> ref(&made);
    Platform::ObjectSubscriptions::Bind(made, made.onAppear.Subscribe([ref, coins] {
        if (ref) ref->ShowFullAmountLater(coins).Forget(Platform::CancelReport::ignore);
    }));
    return made;
}

SimpleFlyIndicator& SimpleFlyIndicator::ThankYouFlyIndicator(Model::Game::Game& game, Platform::Transform& pos,
                                                             Platform::Color color) {
    SimpleFlyIndicator& made = GameInit(Make(Game("ThankYouIndicator")), game, pos);
    if (auto* label = made.text.Get()) {
        label->key.clear();
        label->SetText(Core::Nls::TextId::Game_ThankYou.GetText());
    }
    made.SetTextColor(color);
    return made;
}

SimpleFlyIndicator& SimpleFlyIndicator::FoodServedFlyIndicator(Model::Game::Game& game, Platform::Transform& pos) {
    return GameInit(Make(Game("FoodServedFlyIndicator")), game, pos);
}

SimpleFlyIndicator& SimpleFlyIndicator::RoomColorMatchedFlyIndicator(Model::Game::Game& game, Platform::Transform& pos) {
    return GameInit(Make(Game("RoomMatchedFlyIndicator")), game, pos);
}

SimpleFlyIndicator& SimpleFlyIndicator::RoomCleanedFlyIndicator(Model::Game::Game& game, Platform::Transform& pos) {
    return GameInit(Make(Game("RoomCleanedFlyIndicator")), game, pos);
}

SimpleFlyIndicator& SimpleFlyIndicator::ViewCoinFlyIndicator(Platform::Transform* pos) {
    return ViewInit(Make(View("ViewCoinFlyIndicator")), pos);
}

SimpleFlyIndicator& SimpleFlyIndicator::HotelsScreenCoinsFlyIndicator(Platform::Transform* pos) {
    return ViewInit(Make(View("HotelsScreenCoinFlyIndicator")), pos);
}

SimpleFlyIndicator& SimpleFlyIndicator::ViewGemFlyIndicator(Platform::Transform* pos) {
    return ViewInit(Make(View("ViewGemFlyIndicator")), pos);
}

void SimpleFlyIndicator::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SimpleFlyIndicator>("SimpleFlyIndicator")
        .Extends<Core::UI::Pref::WrappedSimple>()
        .Field("animator", &SimpleFlyIndicator::animator)
        .Field("flyIcon", &SimpleFlyIndicator::flyIcon)
        .Field("text", &SimpleFlyIndicator::text)
        .Field("skeletonGraphic", &SimpleFlyIndicator::skeletonGraphic)
        .Field("showDuration", &SimpleFlyIndicator::showDuration);
}

}  // namespace View::Components

#pragma once
// A short-lived indicator (a coin amount, a like, a smile, a thank-you, food served, a
// room cleaned or matched) that pops up over a point of the hotel or of a screen, stays
// for its show time and then flies into its HUD slot or vanishes. A paused level
// freezes its pop-up, its countdown and its flight, not the wait before a flight.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/math/Color.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/SimpleWrapper.h"

namespace Platform {
class Animator;
class ComponentRegistry;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace Platform
namespace Model::Game {
class Game;
}

namespace View::Components {

namespace Fx {
class FlyIcon;
}

class SimpleFlyIndicator : public Core::UI::Pref::WrappedSimple {
public:
    static constexpr const char* flyName = "Fly";
    static constexpr float destroyDelay = 1;

    Platform::Ref<Platform::Animator> animator;
    Platform::Ref<Fx::FlyIcon> flyIcon;
    Platform::Ref<Platform::Text> text;
    Platform::Ref<Platform::SkeletonGraphic> skeletonGraphic;
    float showDuration = 1;
    Platform::Signal<> onAppear;

    // Without fly: completes at once and closes itself after showDuration + 1 s of
    // unpaused time; with fly: completes once it has flown to its slot and closed.
    Platform::Task<void> AppearAndFly(bool fly, std::optional<std::string> slotTag);
    void OnPauseGameEvent(bool pause);
    bool isPaused() const { return paused; }
    void SetTextColor(Platform::Color color);

    // Over a point of the hotel scene, in the running level.
    static SimpleFlyIndicator& LikeFlyIndicator(Model::Game::Game& game, Platform::Transform& pos);
    static SimpleFlyIndicator& SmileFlyIndicator(Model::Game::Game& game, Platform::Transform& pos);
    // The coin of the hotel's region (1 or 2); another region fails before anything is made.
    static SimpleFlyIndicator& GameCoinFlyIndicator(Model::Game::Game& game, Platform::Transform& pos, int32_t coins,
                                                    int32_t regionId);
    static SimpleFlyIndicator& GameDoubleCoinFlyIndicator(Model::Game::Game& game, Platform::Transform& pos,
                                                          int32_t coins, int32_t regionId);
    static SimpleFlyIndicator& ThankYouFlyIndicator(Model::Game::Game& game, Platform::Transform& pos,
                                                    Platform::Color color);
    static SimpleFlyIndicator& FoodServedFlyIndicator(Model::Game::Game& game, Platform::Transform& pos);
    static SimpleFlyIndicator& RoomColorMatchedFlyIndicator(Model::Game::Game& game, Platform::Transform& pos);
    static SimpleFlyIndicator& RoomCleanedFlyIndicator(Model::Game::Game& game, Platform::Transform& pos);
    // Over a screen.
    static SimpleFlyIndicator& ViewCoinFlyIndicator(Platform::Transform* pos);
    static SimpleFlyIndicator& HotelsScreenCoinsFlyIndicator(Platform::Transform* pos);
    static SimpleFlyIndicator& ViewGemFlyIndicator(Platform::Transform* pos);

    // "…GameCoinFlyIndicator1" or "…2" by region.
    static std::string CoinTemplate(const char* stem, int32_t regionId);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void InitBindings() override;

private:
    static SimpleFlyIndicator& Make(const std::string& path);
    static SimpleFlyIndicator& GameInit(SimpleFlyIndicator& made, Model::Game::Game& game, Platform::Transform& pos);
    static SimpleFlyIndicator& ViewInit(SimpleFlyIndicator& made, Platform::Transform* pos);
    void SetAmount(int32_t amount);
    Platform::Task<void> CloseAfterShowing();
    Platform::Task<void> ShowFullAmountLater(int32_t coins);

    bool paused = false;
};

}  // namespace View::Components

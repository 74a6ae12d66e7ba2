/*
 * Drives a hero's view for the level and turns walks into waiting times. The view moves by itself
 * once it has a path; callers await the returned seconds instead of asking whether it has arrived.
 * The animation coroutines keep their own reference to the view and test it after each wait, as
 * the hero may be destroyed meanwhile.
 */
#include "level/runtime/heroes/HeroCtl.h"

#include "level/runtime/game/Extensions.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelMain.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "scene/skins/ActiveSkins.h"

namespace Model::Game {

HeroCtl::HeroCtl(Game& level, World::Hotel::Characters::HeroObj& heroView) : game(level), view(heroView) {
    // The view's pause callback holds a checked reference, so it answers false once the level is
    // gone.
    Platform::Ref<Game> ref(&level);
    view->Init([ref] { return ref && ref->pause(); }, level.zevZidudiSpeed());
    view->InitGame(level);
    view->SetSpeedBooster(level.boosters.speedBooster());
    // The heroes wear the player's wardrobe; a look built later shows by itself.
    if (World::Hotel::Skins::ActiveSkins* skins = level.main ? level.main->HeroSkins() : nullptr)
        view->ApplySkin(skins->Get(view->skinChar()));
}

// Sums the legs from the hero's present position: legs of 3 and 4 at speed 2 give 3.5 s. An empty
// path gives 0.
float HeroCtl::SetPath(const std::vector<Platform::Vector3>& path, std::optional<World::Core::Direction2D> dirAfterMove) {
    const Model::Director::DistanceCalculator& distances = *game.distanceCalculator;
    float distance = 0;
    Platform::Vector3 from = position();
    for (const Platform::Vector3& point : path) {
        distance += distances.Calc(from, point);
        from = point;
    }
    view->SetPath(path, dirAfterMove);
    return distance / game.zevZidudiSpeed();
}

void HeroCtl::ResetSpeed() {
    view->SetSpeed(game.zevZidudiSpeed());
    view->SetSpeedBooster(game.boosters.speedBooster());
}

void HeroCtl::PlayCantDoAnim() {
    view->SetCantDoAnim(true);
    CantDoRoutine().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> HeroCtl::CantDoRoutine() {
    Platform::Ref<World::Hotel::Characters::HeroObj> hero = view;
    co_await GameExtensions::WaitForSecondsTask(game, cantDoSeconds);
    if (hero) hero->SetCantDoAnim(false);
}

Platform::Task<void> HeroCtl::PlayEndAnim(const char* anim, float seconds) {
    Platform::Ref<World::Hotel::Characters::HeroObj> hero = view;
    if (!hero) co_return;
    hero->ResetState();
    hero->SetEndAnim(anim);
    // Counted by the platform's delay rather than by the level-time wait used above, and ended if
    // the hero object is destroyed.
    co_await Platform::Delay(seconds, hero->gameObject().DestroyToken());
    if (hero) hero->SetEndAnim("");
}

}  // namespace Model::Game

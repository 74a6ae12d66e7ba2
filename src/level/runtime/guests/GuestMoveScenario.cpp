/*
 * Starts a guest's walk and times the entry or leave animation against it in forgotten coroutines.
 * An entry scenario sets the path and answers the arrival tick at once, while its coroutine waits
 * to play the animation. A leave scenario plays its animation first and sets the path partway
 * through. Both coroutines are static and hold the guest by Ref, which they test again after
 * waiting, since the guest may be gone by then.
 */
#include "level/runtime/guests/GuestMoveScenario.h"

#include "foundation/core/log/Errors.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Extensions.h"
#include "level/runtime/game/Game.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace Model::Game::Guest {

using World::Hotel::Characters::GuestObj;
using World::Hotel::Characters::GuestPath;

// Each side scenario overrides one of the two Play calls, so the other call on it ends in these
// throws.
int32_t GuestMoveScenario::PlayWithGame(Game&, GuestObj&, GuestPath) {
    throw Core::Utils::NotImplementedError("No implementation for play scenario with game");
}

void GuestMoveScenario::PlayNoGame(GuestObj&, GuestPath) {
    throw Core::Utils::NotImplementedError("No implementation for play scenario with no game");
}

int32_t GuestMoveScenario::GetMoveTime(Game& game, const GuestObj& guest, const GuestPath& path) {
    std::vector<Platform::Vector3> points{guest.position()};
    points.insert(points.end(), path.path.begin(), path.path.end());
    return game.cs->timings().GuestWalkTime(points);
}

int32_t SideGuestEnterScenario::PlayWithGame(Game& game, GuestObj& guest, GuestPath path) {
    // Measured before the path is moved into the guest below, and from where the guest stands now.
    const int32_t moveTime = GetMoveTime(game, guest, path);
    const int32_t arrival = game.ticks() + moveTime;
    guest.SetPath(std::move(path), true);
    EnterLater(game, &guest, moveTime - leadTicks, turnLeft).Forget(Platform::CancelReport::ignore);
    return arrival;
}

Platform::Task<void> SideGuestEnterScenario::EnterLater(Game& game, Platform::Ref<GuestObj> guest, int32_t waitTicks,
                                                        bool turnLeft) {
    // A 20-tick walk with a lead of 7 waits 13 ticks; a 5-tick walk gives -2, so the entry plays
    // without waiting.
    if (waitTicks > 0) co_await GameExtensions::WaitForTicksTask(game, waitTicks);
    if (!guest) co_return;
    if (turnLeft) guest->SetDir(World::Core::Direction2D::left);
    guest->PlayEnterPlace();
}

void SideGuestLeaveScenario::PlayNoGame(GuestObj& guest, GuestPath path) {
    Leave(&guest, std::move(path)).Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> SideGuestLeaveScenario::Leave(Platform::Ref<GuestObj> guest, GuestPath path) {
    Platform::Task<void> leaving = guest->PlayLeavePlace();
    // Read now because the path is moved away before the mood is needed.
    const std::optional<World::Hotel::Characters::GuestMoveMood> mood = path.mood;
    // Level time: the guest's view stands still while its level is paused.
    const Platform::CancellationToken token = guest->gameObject().DestroyToken();
    // Paused frames take nothing off. With 0.5 s frames, 1.6 falls to 1.1, 0.6, 0.1 and -0.4, so
    // the walk starts after the fourth unpaused frame.
    for (float left = walkAfterSeconds; left > 0;) {
        co_await Platform::NextFrame(token);
        if (!guest) co_return;
        if (!guest->paused()) left -= Platform::Time::deltaTime();
    }
    guest->SetPath(std::move(path), false);
    // Awaited only after the path is set, so a longer animation overlaps the walk.
    co_await leaving;
    if (guest) guest->PlayMove(mood);
}

namespace {
std::shared_ptr<GuestMoveScenario> PoolEnter() { return std::make_shared<SideGuestEnterScenario>(7, false); }
std::shared_ptr<GuestMoveScenario> ChairEnter() { return std::make_shared<SideGuestEnterScenario>(2, true); }
std::shared_ptr<GuestMoveScenario> Leave() { return std::make_shared<SideGuestLeaveScenario>(); }
std::string PoolGuest() { return "Characters/GuestSideBather"; }
std::string ChairGuest() { return "Characters/GuestSideDiner"; }
}  // namespace

SideGuestInfo SideGuestInfo::ForHotel(int32_t hotelId) {
    if (hotelId == 5) return {PoolEnter, Leave, PoolGuest};
    if (hotelId == 8) return {ChairEnter, Leave, ChairGuest};
    // All three providers stay null here, so callers must test them before calling.
    return {};
}

}  // namespace Model::Game::Guest

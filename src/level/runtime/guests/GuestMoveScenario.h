#pragma once
// A scripted walk with animations at its ends, and the side guests' four: the walk
// to a pool spot or a chair with the entry animation before its end, and the leave
// animation before the walk out.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "scene/characters/GuestObj.h"

namespace Model::Game {
class Game;
}

namespace Model::Game::Guest {

class GuestMoveScenario {
public:
    virtual ~GuestMoveScenario() = default;

    // Starts the walk; answers the tick at which the guest counts as arrived.
    virtual int32_t PlayWithGame(Game& game, World::Hotel::Characters::GuestObj& guest,
                                 World::Hotel::Characters::GuestPath path);
    // Outside the level's logic (a wandering guest).
    virtual void PlayNoGame(World::Hotel::Characters::GuestObj& guest, World::Hotel::Characters::GuestPath path);

    // The walk from the view through the path at the guest speed, in ticks, rounded up.
    static int32_t GetMoveTime(Game& game, const World::Hotel::Characters::GuestObj& guest,
                               const World::Hotel::Characters::GuestPath& path);
};

// The entry: the walk, and the entry animation the lead ticks before its end
// (7 at a pool, 2 at a chair, where the guest turns left first).
class SideGuestEnterScenario final : public GuestMoveScenario {
public:
    SideGuestEnterScenario(int32_t leadTicks, bool turnLeft) : leadTicks(leadTicks), turnLeft(turnLeft) {}

    int32_t PlayWithGame(Game& game, World::Hotel::Characters::GuestObj& guest,
                         World::Hotel::Characters::GuestPath path) override;

private:
    int32_t leadTicks;
    bool turnLeft;
    static Platform::Task<void> EnterLater(Game& game, Platform::Ref<World::Hotel::Characters::GuestObj> guest,
                                           int32_t waitTicks, bool turnLeft);
};

// The leave: the leave animation, the walk 1.6 s of level time later (held while the
// level is paused), the mood's walk once the animation has ended.
class SideGuestLeaveScenario final : public GuestMoveScenario {
public:
    static constexpr float walkAfterSeconds = 1.6f;

    void PlayNoGame(World::Hotel::Characters::GuestObj& guest, World::Hotel::Characters::GuestPath path) override;

private:
    static Platform::Task<void> Leave(Platform::Ref<World::Hotel::Characters::GuestObj> guest,
                                      World::Hotel::Characters::GuestPath path);
};

// A hotel's side guests: their scripts, by the kind of seat (hotel 5 pool spots,
// hotel 8 chairs), and their look; none for the other hotels.
struct SideGuestInfo {
    std::shared_ptr<GuestMoveScenario> (*enterPlaceScenarioProvider)() = nullptr;
    std::shared_ptr<GuestMoveScenario> (*leavePlaceScenarioProvider)() = nullptr;
    // The guest view template of the hotel's side guests.
    std::string (*skinProvider)() = nullptr;

    static SideGuestInfo ForHotel(int32_t hotelId);
};

}  // namespace Model::Game::Guest

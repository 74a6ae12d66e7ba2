#pragma once
// The level's guests as a whole: how many are still expected to reach the check-in,
// the guest looks, the tutorial's fixed timer state, the guest queues, every guest
// controller of the level, and the check-in of the guest Zidudi selected.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "level/planning/model/guests/GuestTimer.h"
#include "level/planning/model/guests/QueueOrderType.h"
#include "level/planning/scenario/GuestPlan.h"
#include "level/planning/scenario/GuestSpecialOrder.h"
#include "level/runtime/guests/GuestQueue.h"

namespace Model::Game::Guest {
class GuestCtl;
class GuestSkinProvider;
}  // namespace Model::Game::Guest

namespace Model::Game {

class Game;
class WanderingGuestCtl;

class GameGuests {
public:
    explicit GameGuests(Game& game) : game(game) {}

    Game& game;
    // Guests still expected; starts at the level's guests.
    int32_t counter = 0;
    std::shared_ptr<Guest::GuestSkinProvider> skinProvider;
    // When set, every guest's timer shows it and never runs out (tutorial).
    std::optional<Model::Director::GuestTimerState> infiniteState;
    // One per queue layout of the hotel, in its order.
    std::vector<std::unique_ptr<GuestQueue>> queues;
    // Every guest controller made in the level; they live as long as the level.
    std::vector<std::shared_ptr<Guest::GuestCtl>> all;
    std::vector<std::shared_ptr<WanderingGuestCtl>> wanderers;

    void DecreaseGuestCounter() { counter = counter > 0 ? counter - 1 : 0; }
    void IncreaseGuestCounter(int32_t count) { counter += count; }

    // The first queue serving the kind; fails when the hotel has none.
    GuestQueue& GetGuestQueue(Model::Director::QueueOrderType type) const;
    // Checks the guest selected for check-in into the place; the caller has checked
    // that a guest is selected and the place is clean and takes it.
    void CheckInGuest(int32_t placeId);
    void AddTutorialGuest(std::vector<Model::Director::Scenario::GuestPlannedOrder> orders,
                          std::optional<int32_t> guestRoomColor, std::optional<int32_t> spawnTime,
                          std::optional<Model::Director::Scenario::GuestSpecialOrder> specialOrder);
};

}  // namespace Model::Game

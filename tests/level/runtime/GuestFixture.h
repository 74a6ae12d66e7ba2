#pragma once
// A running level of the first hotel whose guests are the real guest controllers,
// with helpers to play it tick by tick and reach into a guest.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/GuestLeaveStates.h"
#include "LevelFixture.h"
#include "level/runtime/start/Level.h"

class GuestLevelTest : public LevelTest {
protected:
    using GuestCtl = Model::Game::Guest::GuestCtl;
    using Orders = std::vector<Model::Director::Scenario::GuestPlannedOrder>;

    static GuestPlanPtr GuestPlanOf(int32_t id, int32_t spawnTime, Orders orders = {},
                                    std::optional<int32_t> roomColor = std::nullopt) {
        return std::make_shared<const GuestPlan>(id, spawnTime, std::move(orders), roomColor);
    }

    void StartGuests(std::vector<GuestPlanPtr> plans) {
        ASSERT_TRUE(Prepare(Plans(std::move(plans)), std::nullopt, false, false));
        game->level.StartLevel();
    }

    GuestCtl& guest(size_t index) { return *game->guests.all.at(index); }

    // Frames of 0.1 s until the condition holds; false when it did not within the frames.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 3000) {
        return pump.RunUntil(condition, maxFrames);
    }
    bool RunToTick(int32_t tick) {
        return RunUntil([&] { return game->ticks() >= tick; });
    }
    template <class State>
    bool RunUntilIn(size_t index, int maxFrames = 3000) {
        return RunUntil(
            [&] { return game->guests.all.size() > index && Model::Game::Guest::Is<State>(guest(index).state()); },
            maxFrames);
    }
    std::string StateName(size_t index) { return guest(index).state()->name(); }
};

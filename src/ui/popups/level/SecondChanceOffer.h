#pragma once
// What the second chance popup offers for a lost level: its title (what went wrong),
// the reward icons that show what the continue gives, and the price.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "level/runtime/game/GoalsStatus.h"

namespace View::Popups {

struct SecondChanceOffer {
    static constexpr int32_t gemsPerContinue = 20;
    static constexpr int32_t timeRewardSeconds = 60;

    enum class Picture { none, speed, genie, rocket, time, guests, newChance };
    struct Icon {
        Picture picture = Picture::none;  // none: the icon is hidden
        std::string countKey;             // the count text's key; empty for none
        bool button = false;
        std::string tooltipKey;

        bool operator==(const Icon&) const = default;
    };

    std::string titleKey;
    std::array<Icon, 3> icons;
    bool firstPlus = false, secondPlus = false;
    int32_t cost = 0;  // gems

    // defeatNumber: this continue's number in the level, from 1.
    static SecondChanceOffer For(const Model::Game::GameGoalsStatus& status, int32_t defeatNumber);
    static int32_t CostOf(int32_t defeatNumber) { return defeatNumber * gemsPerContinue; }
};

// The give-up view: what the player would lose in the running live events. Targets
// are the events' counted things by name ("likes", "smiles", "foodServed",
// "roomsCleaned", "roomColorMatched"); none when no such event runs.
struct SecondChanceGiveUpView {
    std::string textKey;
    bool marathonIcon = false;
    std::string marathonImage;  // "likes" or "smiles"; empty for neither
    int32_t marathonValue = 0;
    bool cascadeIcon = false;
    std::string cascadeImage;
    int32_t cascadeValue = 0;

    static SecondChanceGiveUpView For(const Model::Game::GameGoalsStatus& status, bool inFurthestHotel,
                                      const std::optional<std::string>& marathonTarget,
                                      const std::optional<std::string>& cascadeTarget);
    bool operator==(const SecondChanceGiveUpView&) const = default;
};

}  // namespace View::Popups

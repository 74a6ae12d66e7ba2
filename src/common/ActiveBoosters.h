#pragma once
// The three boosters a player may take into a level. A level is planned without
// any; the live level builds its stations and prices with the player's choice.

#include <map>
#include <string>

namespace Model::Game {

struct ActiveBoosters {
    bool speedBooster = false;
    bool timerBooster = false;
    bool moneyBooster = false;

    constexpr ActiveBoosters WithSpeedBooster(bool value) const {
        ActiveBoosters copy = *this;
        copy.speedBooster = value;
        return copy;
    }

    // Halved, rounding toward zero, with the timer booster.
    constexpr int ApplyTimeBooster(int time) const { return timerBooster ? time / 2 : time; }
    // Doubled with the money booster.
    constexpr int ApplyMoneyBooster(int money) const { return moneyBooster ? money * 2 : money; }

    // "speedBooster", "timerBooster", "moneyBooster" with 1 for each that is on.
    std::map<std::string, int> StatDictionary() const {
        std::map<std::string, int> result;
        if (speedBooster) result.emplace("speedBooster", 1);
        if (timerBooster) result.emplace("timerBooster", 1);
        if (moneyBooster) result.emplace("moneyBooster", 1);
        return result;
    }

    // "speed", "timer", "money" of those that are on, joined by ","; "" for none.
    std::string ToString() const {
        std::string text;
        const auto add = [&](bool on, const char* name) {
            if (!on) return;
            if (!text.empty()) text += ',';
            text += name;
        };
        add(speedBooster, "speed");
        add(timerBooster, "timer");
        add(moneyBooster, "money");
        return text;
    }

    constexpr bool operator==(const ActiveBoosters&) const = default;
};

}  // namespace Model::Game

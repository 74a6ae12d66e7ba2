#pragma once
// The three boosters a player may take into a level. A level is planned without
// any; the live level builds its stations and prices with the player's choice.

namespace Model::Game {

struct ActiveBoosters {
    bool speedBooster = false;
    bool timerBooster = false;
    bool moneyBooster = false;

    // Halved, rounding toward zero, with the timer booster.
    constexpr int ApplyTimeBooster(int time) const { return timerBooster ? time / 2 : time; }
    // Doubled with the money booster.
    constexpr int ApplyMoneyBooster(int money) const { return moneyBooster ? money * 2 : money; }
};

}  // namespace Model::Game

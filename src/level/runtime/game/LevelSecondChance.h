#pragma once
// The second chance of a lost level as every room reaches it: how many times the
// player continued, and reopening the level. The rules carry it out
// (`GameSecondChance`, flow/SecondChance.h).

#include <cstdint>

namespace Model::Game {

class LevelSecondChance {
public:
    int32_t continuesCount = 0;

    // With the level losing and its clock paused; the level plays again.
    virtual void ApplySecondChance() = 0;
    // Plans made by the level's generator from the next tick on, counted as expected.
    virtual void AddSecondChanceGuests(int32_t toAdd) = 0;
    virtual void ClearFailValues() = 0;

protected:
    ~LevelSecondChance() = default;
};

}  // namespace Model::Game

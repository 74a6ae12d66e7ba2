#pragma once
// The player's hotels: the chapter progress marker, the hotel's earnings, opening
// the next hotel and moving to another one.

#include <chrono>
#include <cstdint>
#include <vector>

#include "common/Reward.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Main {

// The chapter progress has been shown up to the hotel's level.
class HotelChapterUpdateCommand final : public Command {
public:
    explicit HotelChapterUpdateCommand(int32_t hotelId) : hotelId(hotelId) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t hotelId;
};

class HotelCollectEarningsRewardCommand final : public Command {
public:
    HotelCollectEarningsRewardCommand(int32_t hotelId, std::vector<Model::Rewards::Reward> rewards,
                                      std::chrono::sys_seconds now)
        : hotelId(hotelId), rewards(std::move(rewards)), now(now) {}

    // The hotel's income is ready at now.
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t hotelId;
    const std::vector<Model::Rewards::Reward> rewards;
    const std::chrono::sys_seconds now;
};

// The earnings period starts again, without a reward.
class HotelResetEarningsTimeCommand final : public Command {
public:
    // Reads the server clock.
    explicit HotelResetEarningsTimeCommand(int32_t hotelId);

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t hotelId;
    const std::chrono::sys_seconds now;
};

class UnlockNextHotelCommand final : public Command {
public:
    // The next hotel is the player's highest hotel plus one, read now.
    explicit UnlockNextHotelCommand(Core::App& app);
    explicit UnlockNextHotelCommand(int32_t nextHotelId) : nextHotelId(nextHotelId) {}

    // Refused when another hotel was opened since, or the next one cannot be yet.
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t nextHotelId;
};

class SetCurrentHotelCommand final : public Command {
public:
    explicit SetCurrentHotelCommand(int32_t hotelId) : hotelId(hotelId) {}

    // The player has that hotel.
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t hotelId;
};

}  // namespace Core::Commands::Main

#pragma once
// The player's hotels: the chapter progress marker, the hotel's earnings, opening
// the next hotel and moving to another one. A grant that goes with a marker (a
// chapter's gift, a completed hotel's reward) is one command with it, so that no
// saved state has the one without the other.

#include <chrono>
#include <cstdint>
#include <vector>

#include "common/Reward.h"
#include "common/RewardType.h"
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

// The chapter progress has been shown up to the hotel's level and the gift of the
// step is taken. Refused once the progress was recorded, so a gift is given once.
class HotelChapterGiftCommand final : public Command {
public:
    HotelChapterGiftCommand(int32_t hotelId, std::vector<Model::Rewards::Reward> rewards)
        : hotelId(hotelId), rewards(std::move(rewards)) {}

    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    // The rewards themselves are not journalled.
    std::vector<Arg> Args() const override;

    const int32_t hotelId;
    const std::vector<Model::Rewards::Reward> rewards;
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

// The next hotel is opened together with the reward for the one completed; refused
// as UnlockNextHotelCommand is, so the reward comes once with the hotel.
class UnlockNextHotelWithRewardCommand final : public Command {
public:
    UnlockNextHotelWithRewardCommand(int32_t nextHotelId, RewardType rewardType,
                                     std::vector<Model::Rewards::Reward> rewards)
        : nextHotelId(nextHotelId), rewardType(rewardType), rewards(std::move(rewards)) {}

    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t nextHotelId;
    const RewardType rewardType;
    const std::vector<Model::Rewards::Reward> rewards;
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

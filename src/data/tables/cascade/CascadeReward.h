#pragma once
// The reward of one cascade slot; also what the player's cascade keeps of a filled
// slot until the gift screen hands it out.

#include <cstdint>
#include <utility>
#include <vector>

#include "common/GiftSkin.h"
#include "common/Reward.h"

namespace Core::AppModule::Happenings::Cascade {

enum class CascadeRewardType : int32_t { simple = 0, chest = 1 };

struct CascadeReward {
    int32_t id = 0;  // the slot number counted from 1
    CascadeRewardType type = CascadeRewardType::simple;
    std::vector<Model::Rewards::Reward> rewards;
    Model::Rewards::GiftSkin rewardSkin = Model::Rewards::GiftSkin::empty;

    CascadeReward() = default;
    CascadeReward(int32_t id, CascadeRewardType type, std::vector<Model::Rewards::Reward> rewards,
                  Model::Rewards::GiftSkin rewardSkin)
        : id(id), type(type), rewards(std::move(rewards)), rewardSkin(rewardSkin) {}

    bool operator==(const CascadeReward&) const = default;
};

}  // namespace Core::AppModule::Happenings::Cascade

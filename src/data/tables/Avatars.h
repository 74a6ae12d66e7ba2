#pragma once
// The avatars table: one process-wide instance, made on first use.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "data/tables/AvatarMeta.h"

namespace Model::GameData::Avatars {

class Avatars {
public:
    // Reads "avatars.csv"; a repeated id fails.
    Avatars();

    // The single instance, through the process-wide single instances.
    static std::shared_ptr<Avatars> instance();
    // Makes sure the instance exists (start-up).
    static void Init() { instance(); }

    // The avatar ids, in file order.
    const std::vector<std::string>& keys() const { return ids; }
    bool TryGet(const std::string& avatarId, AvatarMeta& meta) const;

private:
    std::map<std::string, AvatarMeta> avatars;
    std::vector<std::string> ids;
};

}  // namespace Model::GameData::Avatars

namespace Model::Rewards {

// The avatars table's entry of an avatar reward.
bool TryAvatarMeta(const Reward& reward, Model::GameData::Avatars::AvatarMeta& meta);

}  // namespace Model::Rewards

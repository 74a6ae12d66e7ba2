/*
 * Loads the avatars into a map for lookup by id, next to a list that keeps the file order, which
 * the sorted map would lose.
 */
#include "data/tables/Avatars.h"

#include "foundation/core/Singletons.h"
#include "foundation/core/log/Errors.h"

namespace Model::GameData::Avatars {

Avatars::Avatars() {
    for (auto& avatar : AvatarMeta::ReadFromCsv()) {
        if (avatars.contains(avatar.id)) {
            throw Core::Utils::ArgumentError("An item with the same key has already been added. Key: " + avatar.id);
        }
        // The id is copied here because the next line moves the whole avatar, id included, into
        // the map.
        ids.push_back(avatar.id);
        avatars.emplace(avatar.id, std::move(avatar));
    }
}

std::shared_ptr<Avatars> Avatars::instance() {
    return Core::Utils::Singletons::GetOrCreate<Avatars>([] { return std::make_shared<Avatars>(); });
}

bool Avatars::TryGet(const std::string& avatarId, AvatarMeta& meta) const {
    auto at = avatars.find(avatarId);
    // On a miss the caller's meta is left untouched.
    if (at == avatars.end()) return false;
    meta = at->second;
    return true;
}

}  // namespace Model::GameData::Avatars

namespace Model::Rewards {

bool TryAvatarMeta(const Reward& reward, Model::GameData::Avatars::AvatarMeta& meta) {
    // Answers before asking for the instance, so a reward without an avatar does not cause the
    // table to be loaded.
    if (!reward.avatar) return false;
    return Model::GameData::Avatars::Avatars::instance()->TryGet(*reward.avatar, meta);
}

}  // namespace Model::Rewards

#pragma once
// The app's avatar picture caches (App::avatarCaches): the player's own picture has a
// cache of one (App::selfAvatarCache); screens that show many players make their own.

#include <memory>

#include "services/playerinfo/AvatarCache.h"

namespace Core::AppModule::PlayerInfos {

class AvatarCaches {
public:
    std::shared_ptr<AvatarCache> self = std::make_shared<AvatarCache>(1);
};

}  // namespace Core::AppModule::PlayerInfos

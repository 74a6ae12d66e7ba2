#pragma once
// How one player is shown: id, name, picture, whether it is the player and whether
// they hold the golden ticket.

#include <memory>
#include <string>

#include "data/tables/AvatarPic.h"

namespace Core::AppModule::PlayerInfos {

struct PlayerInfo {
    std::string playerId;
    std::string name;  // as shown: safe to put into a rich text
    std::shared_ptr<Model::GameData::Avatars::AvatarPic> avatar;
    bool isMe = false;
    bool hasGoldenTicket = false;
};

// A name as a rich text shows it: "<" can open no tag.
std::string ShownName(const std::string& name);

}  // namespace Core::AppModule::PlayerInfos

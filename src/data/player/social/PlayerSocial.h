#pragma once
// The player's nick and avatar.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/player/social/SocialDto.h"

namespace Model::Players::SubStates {

class PlayerSocial {
public:
    // Built-in avatar pictures are numbered from 1 to this.
    static constexpr int32_t embeddedAvatarCount = 16;

    std::optional<std::string> nick;
    std::optional<int32_t> avatarEmbedded;
    std::optional<std::string> avatarId;
    bool useSocialAvatar = false;
    bool updatedByUser = false;  // the player chose the nick or avatar

    // A stored built-in avatar past the last picture is replaced by a random one.
    explicit PlayerSocial(const std::optional<SocialDto>& dto);

    bool IsEmpty() const;
    void Clear();
    // None when empty.
    std::optional<SocialDto> ToDto() const;

    // A built-in avatar number from 1 to 16, each equally likely. Tests may
    // replace the draw; an empty function puts the random one back.
    static int32_t GetRandomEmbeddedAvatar();
    static void SetRandomEmbeddedAvatarSource(std::function<int32_t()> source);
};

}  // namespace Model::Players::SubStates

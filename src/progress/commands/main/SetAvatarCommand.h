#pragma once
// The player's avatar: a built-in picture, an avatar of the avatar table or the
// social platform's picture. Choosing what is already set is refused quietly.

#include <cstdint>
#include <optional>
#include <string>

#include "progress/commands/Command.h"

namespace Core::Commands::Main {

class SetAvatarCommand final : public Command {
public:
    SetAvatarCommand(std::optional<int32_t> avatarEmbedded, std::optional<std::string> avatarId, bool useSocialAvatar,
                     bool updatedByUser)
        : avatarEmbedded(avatarEmbedded),
          avatarId(std::move(avatarId)),
          useSocialAvatar(useSocialAvatar),
          updatedByUser(updatedByUser) {}

    // Something differs from the player's record.
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }

    const std::optional<int32_t> avatarEmbedded;
    const std::optional<std::string> avatarId;
    const bool useSocialAvatar;
    const bool updatedByUser;

    // The player's choices; each answers whether it ran.
    static bool SelectSocialAvatarByUser(Core::App& app);
    static bool SelectEmbeddedAvatarByUser(Core::App& app, int32_t number);
    static bool SelectAvatarIdByUser(Core::App& app, std::string avatarId);
    // A player without any avatar gets picture 1 (or the social one, where the
    // platform has it) before other players see them; the player's own choice
    // flag stays.
    static void FixEmbeddedAvatarByCode(Core::App& app);
};

}  // namespace Core::Commands::Main

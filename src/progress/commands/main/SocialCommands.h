#pragma once
// The player's nick, the social login and the advertising id.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "progress/commands/Command.h"

namespace Core::Commands::Main {

class SetSocialNickCommand final : public Command {
public:
    SetSocialNickCommand(std::optional<std::string> nick, bool updatedByUser)
        : nick(std::move(nick)), updatedByUser(updatedByUser) {}
    // A choice of the player is never taken back here.
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const std::optional<std::string> nick;
    const bool updatedByUser;
};

// Changes nothing; run at start-up for a player without a social record, so the
// record is saved and uploaded.
class SocialInitCommand final : public Command {
public:
    void Execute(Core::App& app) override { (void)app; }
    std::vector<Arg> Args() const override { return NoArgs(); }
};

class FacebookDisconnectCommand final : public Command {
public:
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
};

// The one-time gems for the first social login.
class FacebookLoginRewardCommand final : public Command {
public:
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
};

class FacebookUpdateUserCommand final : public Command {
public:
    // The social platform's answer to the user query: a value is its text, or none
    // when it is not a text.
    using UserFields = std::map<std::string, std::optional<std::string>>;
    explicit FacebookUpdateUserCommand(UserFields facebookUser) : facebookUser(std::move(facebookUser)) {}
    // "id" and "first_name", where present; the nick becomes the first name.
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
    const UserFields facebookUser;
};

// The device's advertising id. The id identifies the player: it is stored, never
// logged.
class SetAdvertiserIdCommand final : public Command {
public:
    SetAdvertiserIdCommand(std::string advertisingId, bool trackingEnabled)
        : advertisingId(std::move(advertisingId)), trackingEnabled(trackingEnabled) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
    const std::string advertisingId;
    const bool trackingEnabled;

    // The device's answer: the id, the tracking switch and an error text (empty
    // when none).
    using Answer = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
    // Asks the device; answers whether it accepted the request. The device layer
    // installs it; without one, no request is made.
    using Requester = std::function<bool(Answer answer)>;
    static void SetRequester(Requester requester);
    // Asks for the id and stores it through the command module when it arrives.
    static bool RequestAdvertiserId(Core::App& app);
};

}  // namespace Core::Commands::Main

/*
 * Declares commands that carry their new values as const members, fixed at construction, so a
 * command writes the same values whenever it runs. Execute copies them into the player's record,
 * and Args names the ones listed with the command; a class whose Args is NoArgs lists none. No
 * class here declares its own Validate, so the one inherited from Command applies.
 */
#pragma once
// The player's settings, tracking data, record version and wardrobe choices: each
// command stores what it is given.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/Version.h"
#include "foundation/texts/Lang.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Main {

class SetLangCommand final : public Command {
public:
    explicit SetLangCommand(Core::Nls::Lang lang) : lang(lang) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const Core::Nls::Lang lang;
};

// The flag is the wanted state, not a toggle: running the command twice with true leaves the music
// muted.
class MuteMusicCommand final : public Command {
public:
    explicit MuteMusicCommand(bool mute) : mute(mute) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
    const bool mute;
};

class MuteSoundCommand final : public Command {
public:
    explicit MuteSoundCommand(bool mute) : mute(mute) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
    const bool mute;
};

class MuteNotificationsCommand final : public Command {
public:
    explicit MuteNotificationsCommand(bool mute) : mute(mute) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
    const bool mute;
};

// Carries no data, since it can only mark the game as rated and has no way to take the mark back.
class RateUsCommand final : public Command {
public:
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
};

// Segment and gross are optional, and an empty one overwrites the stored value instead of leaving
// it: passing no segment clears the earlier one.
class SetUserSegmentCommand final : public Command {
public:
    SetUserSegmentCommand(std::optional<std::string> segment, std::optional<float> maxGross,
                          std::chrono::sys_seconds maxGrossTime)
        : segment(std::move(segment)), maxGross(maxGross), maxGrossTime(maxGrossTime) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const std::optional<std::string> segment;
    const std::optional<float> maxGross;
    // Stored as the record's segmentTime and listed under that key; unlike the two values before
    // it, it has no empty form.
    const std::chrono::sys_seconds maxGrossTime;
};

class SetLastVisitTimeCommand final : public Command {
public:
    // Unix ms.
    explicit SetLastVisitTimeCommand(int64_t currentTime) : currentTime(currentTime) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
    const int64_t currentTime;
};

class MigrateCommand final : public Command {
public:
    MigrateCommand(Model::Players::Version oldVer, Model::Players::Version curVer) : oldVer(oldVer), curVer(curVer) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    // Only listed in Args; Execute writes curVer alone.
    const Model::Players::Version oldVer;
    const Model::Players::Version curVer;
};

// Empties the "new" marks of the tabs the wardrobe showed.
class ClearNewSkinsAndAvatarsCommand final : public Command {
public:
    // The flags are independent: true and false clear the skin marks and keep the avatar marks.
    ClearNewSkinsAndAvatarsCommand(bool skinTabWasOpened, bool avatarTabWasOpened)
        : skinTabWasOpened(skinTabWasOpened), avatarTabWasOpened(avatarTabWasOpened) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
    const bool skinTabWasOpened;
    const bool avatarTabWasOpened;
};

class ZevSkinCommand final : public Command {
public:
    explicit ZevSkinCommand(std::vector<std::string> zevDressed) : zevDressed(std::move(zevDressed)) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    // The full outfit, not a change to it: names left out are no longer dressed after Execute.
    const std::vector<std::string> zevDressed;
};

class ZidudiSkinCommand final : public Command {
public:
    explicit ZidudiSkinCommand(std::vector<std::string> zidudiDressed) : zidudiDressed(std::move(zidudiDressed)) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const std::vector<std::string> zidudiDressed;
};

}  // namespace Core::Commands::Main

#pragma once
// The root of one player's persistent state: the user id, the version the record
// was last migrated to and the sub-states. One record per run; commands change
// it and save it after every command.
//
// The record holds the player's user id, advertising id and social ids: neither
// it nor its stored form is ever written to the log.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/Version.h"
#include "data/player/PlayerDto.h"
#include "data/player/PlayerFile.h"
#include "data/player/PlayerProgress.h"
#include "data/player/PlayerProgressSync.h"
#include "data/player/achievements/PlayerAchievements.h"
#include "data/player/bonuses/PlayerAdvReel.h"
#include "data/player/bonuses/PlayerAdvWatch.h"
#include "data/player/bonuses/PlayerDailyBonus.h"
#include "data/player/happenings/PlayerHappenings.h"
#include "data/player/happenings/PlayerMarathons.h"
#include "data/player/items/PlayerItems.h"
#include "data/player/lives/PlayerLives.h"
#include "data/player/purchases/PlayerInAppProducts.h"
#include "data/player/purchases/PlayerServerCommands.h"
#include "data/player/settings/PlayerRateUs.h"
#include "data/player/settings/PlayerSettings.h"
#include "data/player/settings/PlayerTutorial.h"
#include "data/player/social/PlayerAbTests.h"
#include "data/player/social/PlayerFacebook.h"
#include "data/player/social/PlayerSocial.h"
#include "data/player/social/PlayerTracking.h"
#include "data/player/wardrobe/PlayerSkins.h"
#include "data/player/wardrobe/PlayerWardrobeOffer.h"

namespace Core::Utils {
class Log;
}

namespace Model::Players {

class Player {
public:
    static const Core::Utils::Log& log();

    std::optional<std::string> userId;
    // The game server's credential, kept in the local file only (never logged nor uploaded).
    std::optional<std::string> serverSecret;
    Version version;
    SubStates::PlayerItems items;
    SubStates::PlayerLives lives;
    SubStates::PlayerProgress progress;
    SubStates::PlayerSettings settings;
    SubStates::PlayerFacebook facebook;
    SubStates::PlayerTracking tracking;
    SubStates::PlayerRateUs rateUs;
    SubStates::PlayerInAppProducts inAppProducts;
    SubStates::PlayerServerCommands serverCommands;
    SubStates::PlayerHappenings happenings;
    SubStates::PlayerMarathons marathons;
    SubStates::PlayerAbTests abTests;
    SubStates::PlayerSocial social;
    SubStates::PlayerDailyBonus dailyBonus;
    SubStates::PlayerAdvWatch advWatch;
    SubStates::PlayerTutorial tutorial;
    SubStates::PlayerAchievements achievements;
    SubStates::PlayerSkins skins;
    SubStates::PlayerAdvReel advReel;
    SubStates::PlayerWardrobeOffer wardrobeOffer;
    // While true, saving and syncing are suspended. Not stored.
    bool holdSync = false;

    // A new player with the starting coins and gems. The design tables must be loaded.
    explicit Player(std::string_view newUserId);
    // From a stored record; a version that does not parse fails.
    explicit Player(const PlayerDto& dto);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    // Out of line: destroying the sub-states is compiled once, not in every file that
    // holds a player.
    ~Player();

    // The stored record of a new player with that id.
    static PlayerDto NewPlayerDto(std::string_view newUserId);

    // A new stored record; the record itself does not change.
    PlayerDto ToDto() const;
    static PlayerDto DeserializeToDto(std::string_view text);
    static std::unique_ptr<Player> Deserialize(std::string_view text);
    // Replaces the local members the server sent, each whole.
    static void ApplySynchronized(const SynchronizedPlayerDto& sync, PlayerDto& player);

    // The sync the saved record is handed to; none saves the file only.
    void SetProgressSync(std::shared_ptr<PlayerProgressSync> sync) { progressSync = std::move(sync); }
    // Queues the write of the player file (Core::Constants::playerPath, enciphered as
    // Core::Constants::encryptPlayerFile says) on the writer thread and, when asked,
    // hands the record to the sync, whose upload waits until the write is on the
    // disk. Nothing while the zero-player switch is on, nor while holdSync is unless
    // `evenWhileHeld` (a change that credits a purchase or a reward is never held).
    // A failed write is reported (the disk-full popup) at the next save; the record
    // keeps its state, and what waits for the write is not confirmed.
    void SavePlayerProgress(bool syncToServer, bool forceSync, bool replaceProgress, bool evenWhileHeld = false);
    // The latest save's write (ticket 0 before the first).
    const PlayerFile::QueuedWrite& lastWrite() const { return lastWrite_; }
    // Lifting the hold saves (and syncs) at once what changed while it was on.
    void SetHoldSyncFlag(bool flag);

private:
    std::shared_ptr<PlayerProgressSync> progressSync;
    bool changedWhileHeld = false;
    PlayerFile::QueuedWrite lastWrite_;
};

}  // namespace Model::Players

/*
 * Moves one player between the stored record and the live sub-states, and decides when a save goes
 * out. Text is parsed to a record, the record builds the player, and every save that is let
 * through turns the player back into a record for the file queue and, on request, the sync. The
 * zero-player switch and the hold are both asked before that record is made.
 */
#include "data/player/Player.h"

#include "common/Constants.h"
#include "data/player/PlayerFile.h"
#include "foundation/core/log/Log.h"

namespace Model::Players {
namespace {

// A record without a version, such as a new player's, counts as being at the running client's
// version; text that does not parse throws out of the constructor.
Version VersionOf(const PlayerDto& dto) {
    return dto.version ? Version::Parse(*dto.version) : Core::Constants::clientVersion();
}

}  // namespace

const Core::Utils::Log& Player::log() {
    static const Core::Utils::Log logger("Player");
    return logger;
}

// A new player goes through a record too, so both kinds of player are built by the same
// constructor.
Player::Player(std::string_view newUserId) : Player(NewPlayerDto(newUserId)) {}

Player::~Player() = default;

// Members are made in the order of their declaration, which is the order the
// sub-states are built in.
Player::Player(const PlayerDto& dto)
    : userId(dto.userId),
      serverSecret(dto.serverSecret),
      version(VersionOf(dto)),
      items(dto.items, dto.itemSets),
      lives(dto.lives),
      progress(dto.progress),
      settings(dto.settings),
      facebook(dto.facebook),
      tracking(dto.tracking),
      rateUs(dto.rateUs),
      inAppProducts(dto.inAppProducts),
      serverCommands(dto.serverCommands),
      happenings(dto.happenings),
      marathons(dto.marathons),
      abTests(dto.abTests),
      social(dto.social),
      dailyBonus(dto.dailyBonus),
      advWatch(dto.advWatch),
      tutorial(dto.tutorial),
      achievements(dto.achievements),
      skins(dto.skins),
      advReel(dto.advReel),
      wardrobeOffer(dto.wardrobeOffer) {}

// Only the id and the three starting items are filled in; the other members stay empty and each
// sub-state is built from an empty optional.
PlayerDto Player::NewPlayerDto(std::string_view newUserId) {
    PlayerDto dto;
    dto.userId = std::string(newUserId);
    dto.items = std::vector<ItemDto>{{"coin1", Core::Constants::playerStartCoins},
                                     {"gem", Core::Constants::playerStartGems},
                                     {"coin2", Core::Constants::playerStartCoins2}};
    return dto;
}

// A sub-state left out here would be missing from every save, so a new one needs a line both here
// and in the constructor.
PlayerDto Player::ToDto() const {
    PlayerDto dto;
    dto.userId = userId;
    dto.serverSecret = serverSecret;
    dto.version = version.ToString();
    dto.items = items.ToDtoList();
    dto.itemSets = items.ToItemSetsDto();
    dto.lives = lives.ToDto();
    dto.progress = progress.ToDto();
    dto.settings = settings.ToDto();
    dto.facebook = facebook.ToDto();
    dto.tracking = tracking.ToDto();
    dto.rateUs = rateUs.ToDto();
    dto.inAppProducts = inAppProducts.ToDto();
    dto.serverCommands = serverCommands.ToDto();
    dto.happenings = happenings.ToDto();
    dto.marathons = marathons.ToDto();
    dto.abTests = abTests.ToDto();
    dto.social = social.ToDto();
    dto.dailyBonus = dailyBonus.ToDto();
    dto.advWatch = advWatch.ToDto();
    dto.tutorial = tutorial.ToDto();
    dto.achievements = achievements.ToDtoList();
    dto.skins = skins.ToDto();
    dto.advReel = advReel.ToDto();
    dto.wardrobeOffer = wardrobeOffer.ToDto();
    return dto;
}

PlayerDto Player::DeserializeToDto(std::string_view text) { return PlayerFile::FromJsonText(text); }

std::unique_ptr<Player> Player::Deserialize(std::string_view text) {
    return std::make_unique<Player>(DeserializeToDto(text));
}

// Works on a record, not on a live player: the result takes effect once a player is built from it.
// A member the server left out is skipped, so it can't wipe local data.
void Player::ApplySynchronized(const SynchronizedPlayerDto& sync, PlayerDto& player) {
    if (sync.progress) player.progress = sync.progress;
    if (sync.itemSets) player.itemSets = sync.itemSets;
    if (sync.tutorial) player.tutorial = sync.tutorial;
    if (sync.achievements) player.achievements = sync.achievements;
    if (sync.abTests) player.abTests = sync.abTests;
}

void Player::SavePlayerProgress(bool syncToServer, bool forceSync, bool replaceProgress, bool evenWhileHeld) {
    // Asked before the hold, so a save refused here leaves no mark for the hold to catch up on.
    if (progressSync && progressSync->useZeroPlayer()) return;
    if (holdSync && !evenWhileHeld) {
        // Only the fact of a change is kept, not the arguments, so any number of held saves become
        // one when the hold is lifted.
        changedWhileHeld = true;
        return;
    }
    // The writer gets its own constant snapshot, so commands may go on changing the player while
    // the write is pending.
    const auto dto = std::make_shared<const PlayerDto>(ToDto());
    // A missing id is only logged; the save still goes ahead.
    if (!dto->userId || dto->userId->empty() || *dto->userId == "null") {
        log().error("UserId is null in SavePlayerProgress");
    }
    // The write is queued before the sync hears of the record: the upload waits for it.
    lastWrite_ = PlayerFile::Queue(Core::Constants::playerPath(), dto, Core::Constants::encryptPlayerFile);
    if (syncToServer && progressSync) progressSync->SyncPlayerProgress(*dto, forceSync, replaceProgress);
}

void Player::SetHoldSyncFlag(bool flag) {
    // Worked out before the flag is overwritten; clearing a hold that was not on therefore saves
    // nothing.
    const bool lifted = holdSync && !flag;
    holdSync = flag;
    log().info(flag ? "SetHoldSyncFlag: True" : "SetHoldSyncFlag: False");
    if (lifted && changedWhileHeld) {
        // The hold is already off at this point, so the save below is not held again. It syncs
        // with force and without replacing progress, whatever the held calls had asked for.
        changedWhileHeld = false;
        SavePlayerProgress(true, true, false);
    }
}

}  // namespace Model::Players

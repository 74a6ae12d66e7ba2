/*
 * Takes a by-value snapshot of the player when constructed and writes it back into the same live
 * objects on Restore. Simple sub-states are copied and assigned whole. Item counts, name sets,
 * live-event records and achievements are saved as plain values and put back one by one, because
 * other code may hold or watch the live objects. Restore leaves the snapshot unchanged.
 */
#include "progress/commands/PlayerRollback.h"

#include <utility>

namespace Core::Commands {
namespace {

using namespace Model::Players::SubStates;

// The achievement fields that Restore writes back. No id is kept: an entry belongs to the
// achievement at the same position in the player's list.
struct AchievementValues {
    int32_t progress;
    int32_t stage;
    bool resetAfterRestart;
    std::optional<int64_t> resetTimeEnd;
    bool notified;
};

// Pairs a live-event record with its values at copy time. The shared pointer keeps the object
// alive even if the command removes it from the player, so that same object can be put back.
struct HappeningCopy {
    std::shared_ptr<PlayerHappening> record;
    PlayerHappening values;
};

// A set that gives no list is read as an empty one, so the two compare equal in RestoreSet.
template <class T>
std::vector<T> Members(const PlayerItemSet<T>& set) {
    return set.ToDtoList().value_or(std::vector<T>{});
}

// Leaves an unchanged set alone; otherwise empties it and adds the saved names in their saved
// order. With a, b saved and a, b, c now, the set is cleared and a and b are added again.
void RestoreSet(PlayerItemSet<std::string>& set, const std::vector<std::string>& members) {
    if (Members(set) == members) return;
    set.RemoveAll();
    for (const std::string& member : members) set.Add(member);
}

}  // namespace

// A member added to the player is undone only if it is saved here and also written back in
// Restore.
struct PlayerRollback::Copy {
    std::optional<std::string> userId;
    Model::Players::Version version;
    std::vector<std::pair<Model::Players::PlayerItemId, int32_t>> counts;
    std::vector<std::string> skins, newSkins, avatars, newAvatars;
    PlayerLives lives;
    PlayerProgress progress;
    PlayerSettings settings;
    PlayerFacebook facebook;
    PlayerTracking tracking;
    PlayerRateUs rateUs;
    PlayerInAppProducts inAppProducts;
    PlayerServerCommands serverCommands;
    std::vector<HappeningCopy> happenings;
    PlayerMarathons marathons;
    PlayerAbTests abTests;
    PlayerSocial social;
    PlayerDailyBonus dailyBonus;
    PlayerAdvWatch advWatch;
    PlayerTutorial tutorial;
    std::vector<AchievementValues> achievements;
    PlayerSkins skinsWorn;
    PlayerAdvReel advReel;
    PlayerWardrobeOffer wardrobeOffer;
    bool holdSync;

    explicit Copy(const Model::Players::Player& player)
        : userId(player.userId),
          version(player.version),
          skins(Members(player.items.skins)),
          newSkins(Members(player.items.newSkins)),
          avatars(Members(player.items.avatars)),
          newAvatars(Members(player.items.newAvatars)),
          lives(player.lives),
          progress(player.progress),
          settings(player.settings),
          facebook(player.facebook),
          tracking(player.tracking),
          rateUs(player.rateUs),
          inAppProducts(player.inAppProducts),
          serverCommands(player.serverCommands),
          marathons(player.marathons),
          abTests(player.abTests),
          social(player.social),
          dailyBonus(player.dailyBonus),
          advWatch(player.advWatch),
          tutorial(player.tutorial),
          skinsWorn(player.skins),
          advReel(player.advReel),
          wardrobeOffer(player.wardrobeOffer),
          holdSync(player.holdSync) {
        // Only the number is taken from each item, not its property object, which stays in the
        // player.
        for (const auto& [itemId, state] : player.items.items) counts.emplace_back(itemId, state.prop.Value());
        for (const auto& [id, record] : player.happenings.allHappenings()) happenings.push_back({record, *record});
        for (const PlayerAchievement& achievement : player.achievements.GetAllPlayerAchievement()) {
            achievements.push_back({achievement.progress, achievement.stage, achievement.resetAfterRestart,
                                    achievement.resetTimeEnd, achievement.notified});
        }
    }
};

PlayerRollback::PlayerRollback(const Model::Players::Player& player) : copy(std::make_unique<Copy>(player)) {}

// Defined here because the unique_ptr can destroy Copy only where that type is complete; the
// header merely declares it.
PlayerRollback::~PlayerRollback() = default;

// The player should be the one the copy was made from, since records and achievements are matched
// against its own.
void PlayerRollback::Restore(Model::Players::Player& player) const {
    const Copy& c = *copy;
    player.userId = c.userId;
    player.version = c.version;

    // Entries are never removed, so an entry made since the copy goes back to 0.
    for (auto& [itemId, state] : player.items.items) {
        // Stays 0 when the id is not among the saved counts. If 5 were saved and the command left
        // 2, the search gives 5 and the item is set back to 5.
        int32_t was = 0;
        for (const auto& [copiedId, count] : c.counts) {
            if (copiedId == itemId) was = count;
        }
        if (state.prop.Value() == was) continue;
        // A negative count read from an old file is put back as it was.
        if (was < 0) {
            // Written straight to the property, since SetAmount does not keep amounts below 0.
            state.prop.SetValue(was);
        } else {
            player.items.SetAmount(itemId, was);
        }
    }
    RestoreSet(player.items.skins, c.skins);
    RestoreSet(player.items.newSkins, c.newSkins);
    RestoreSet(player.items.avatars, c.avatars);
    RestoreSet(player.items.newAvatars, c.newAvatars);

    player.lives = c.lives;
    player.progress = c.progress;
    player.settings = c.settings;
    player.facebook = c.facebook;
    player.tracking = c.tracking;
    player.rateUs = c.rateUs;
    player.inAppProducts = c.inAppProducts;
    player.serverCommands = c.serverCommands;

    // The records themselves stay, since the live-event module holds them.
    std::vector<int32_t> added;
    for (const auto& [id, record] : player.happenings.allHappenings()) {
        bool known = false;
        for (const HappeningCopy& h : c.happenings) known = known || h.record->id == id;
        if (!known) added.push_back(id);
    }
    // Removal waits until the walk above has ended, because erasing entries during it could
    // invalidate the iteration.
    for (int32_t id : added) player.happenings.Remove(id);
    for (const HappeningCopy& h : c.happenings) {
        *h.record = h.values;
        // The command may have removed the record or put another object under its id. Any
        // replacement is taken out first, then the original object returns, so pointers to it
        // match the player's record again.
        if (player.happenings.GetOrNull(h.record->id) != h.record) {
            if (player.happenings.Contains(h.record->id)) player.happenings.Remove(h.record->id);
            player.happenings.Add(h.record);
        }
    }

    player.marathons = c.marathons;
    player.abTests = c.abTests;
    player.social = c.social;
    player.dailyBonus = c.dailyBonus;
    player.advWatch = c.advWatch;
    player.tutorial = c.tutorial;

    const auto& all = player.achievements.GetAllPlayerAchievement();
    // Saved values are matched by position, which relies on the list keeping its order while the
    // command runs. The double bound stops at the shorter list. The record is fetched again by id
    // because the list itself is read-only.
    for (size_t i = 0; i < all.size() && i < c.achievements.size(); ++i) {
        PlayerAchievement& achievement = *player.achievements.GetPlayerAchievement(all[i].id);
        const AchievementValues& was = c.achievements[i];
        achievement.progress = was.progress;
        achievement.stage = was.stage;
        achievement.resetAfterRestart = was.resetAfterRestart;
        achievement.resetTimeEnd = was.resetTimeEnd;
        achievement.notified = was.notified;
    }

    player.skins = c.skinsWorn;
    player.advReel = c.advReel;
    player.wardrobeOffer = c.wardrobeOffer;
    player.holdSync = c.holdSync;
}

}  // namespace Core::Commands

/*
 * Builds the name and picture for the player, for competitors and for made-up players. Made-up
 * ones come from two pools, male and female, shared by all managers and filled by LazyLoadPools,
 * which has to run before a pool is drawn from. GetFakeCompetitor and GetPRGPlayer derive name and
 * picture from a number, so they tend to stay the same for one id, while GetRandomPlayerInfos
 * deals from a shuffled list. Names from a player, a row or a pool go through ShownName.
 */
#include "services/playerinfo/PlayerInfoManager.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "common/Constants.h"
#include "data/player/Player.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/core/text/CsvParser.h"
#include "platform/resources/Resources.h"
#include "services/Utf16Units.h"

namespace Core::AppModule::PlayerInfos {
namespace {

using Model::GameData::Avatars::AvatarPic;
using Model::GameData::Avatars::AvatarPicResource;
using Model::GameData::Avatars::AvatarPicUrl;

// The language last asked for, not the one found: after a fall back to English the same request
// doesn't load again.
std::string& lastLang() {
    static std::string language;
    return language;
}

// Pads with zeros to at least the width and never cuts: 7 at width 4 gives "0007", 12345 stays
// "12345".
std::string Digits(int64_t value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
    return text;
}

}  // namespace

std::string ShownName(const std::string& name) {
    // The markup has no escape: a "<" becomes the look-alike angle quote, which
    // opens no tag.
    std::string shown;
    shown.reserve(name.size());
    for (const char c : name) {
        // Going byte by byte is enough, as in UTF-8 a "<" byte is never part of a longer
        // character.
        if (c == '<') shown += "\u2039";
        else shown += c;
    }
    return shown;
}

// Both indexes must not be negative, as they are reduced by a remainder. Picture numbers start at
// 1: for the male pool's 695 pictures, index 694 gives "0695" and 695 wraps to "0001". Without
// loaded names the name is empty.
void AvatarPool::FillInfo(PlayerInfo& info, int64_t imageIndex, int64_t nameIndex) const {
    const std::string number = Digits(imageIndex % imagesCount + 1, 4);
    info.avatar = std::make_shared<AvatarPicUrl>(Core::Constants::avatarsBaseUrl() + genderStr + "/" + number + ".jpg", false);
    info.name = names.empty() ? std::string() : ShownName(names[size_t(nameIndex % int64_t(names.size()))]);
}

// Makes one entry for each picture, so a picture repeats only after the whole list is dealt; names
// are drawn freely and may repeat sooner. The draw position is not reset.
void AvatarPool::PreGenerate(std::mt19937& random) {
    preGeneratedInfos.clear();
    std::uniform_int_distribution<int64_t> nameIndex(0, 2'147'483'646);
    for (int32_t i = 0; i < imagesCount; ++i) {
        PlayerInfo info;
        FillInfo(info, i, nameIndex(random));
        preGeneratedInfos.push_back(std::move(info));
    }
    std::shuffle(preGeneratedInfos.begin(), preGeneratedInfos.end(), random);
}

// The reference holds only until the next PreGenerate, which clears the list; callers copy what
// they need. After the last entry the draw starts over at the first.
const PlayerInfo& AvatarPool::NextPreGenerated() {
    if (preGeneratedInfos.empty()) throw std::logic_error("PreGenerate infos first!");
    return preGeneratedInfos[preGeneratedIndex++ % preGeneratedInfos.size()];
}

AvatarPool& PlayerInfoManager::male() {
    static AvatarPool pool{"male", 695, {}, {}, 0};
    return pool;
}

AvatarPool& PlayerInfoManager::female() {
    static AvatarPool pool{"female", 896, {}, {}, 0};
    return pool;
}

std::string PlayerInfoManager::NamesLanguage() {
    using Core::Managers::Platform;
    return Platform::isOk || Platform::isVk || Platform::isMm || Platform::isFs ? "ru" : "en";
}

void PlayerInfoManager::LazyLoadPools(const std::string& language) {
    // Empty names count as not loaded, so a load that found no text, or threw over a missing
    // column, is tried again at the next call.
    if (!male().names.empty() && language == lastLang()) return;
    lastLang() = language;
    std::string resource = "Players/Names/" + language;
    auto text = ::Platform::Resources::LoadText(resource);
    if (!text) {
        resource = "Players/Names/en";
        text = ::Platform::Resources::LoadText(resource);
    }
    male().names.clear();
    female().names.clear();
    if (text) {
        auto rows = Core::Utils::CsvParser::ParseHeadAndTail(*text, ',', '"');
        const Core::Utils::CsvRow header = rows.head.value_or(Core::Utils::CsvRow{});
        const auto column = [&](const std::string& name) {
            const auto found = std::find(header.begin(), header.end(), name);
            if (found == header.end())
                throw std::logic_error("No column \"" + name + "\" in file " + resource);
            return size_t(found - header.begin());
        };
        const size_t nameColumn = column("name");
        const size_t genderColumn = column("gender");
        while (rows.tail.MoveNext()) {
            const Core::Utils::CsvRow& row = rows.tail.Current();
            // A row too short to hold both columns is skipped; indexing it would read past its
            // end.
            if (row.size() <= std::max(nameColumn, genderColumn)) continue;
            const bool isMale = row[genderColumn] == "1";
            (isMale ? male() : female()).names.push_back(row[nameColumn]);
        }
    }
    // One generator for the whole program, seeded once. Both lists are made anew after each load,
    // since their entries carry names from the old one.
    static std::mt19937 random{std::random_device{}()};
    male().PreGenerate(random);
    female().PreGenerate(random);
}

PlayerInfoManager::PlayerInfoManager(std::shared_ptr<Core::App> app, std::function<bool()> hasGoldenTicket,
                                     SocialAvatarUrl socialAvatarUrl, SocialAvatar socialAvatar)
    : app(std::move(app)),
      hasGoldenTicket(std::move(hasGoldenTicket)),
      socialAvatarUrl(std::move(socialAvatarUrl)),
      socialAvatar(std::move(socialAvatar)) {}

// Throws without a player or user id, so callers need a loaded player. The ticket check is
// optional: without one the answer is no.
PlayerInfo PlayerInfoManager::GetMe() const {
    const Model::Players::Player* player = app ? app->player() : nullptr;
    if (!player || !player->userId) throw std::logic_error("app.player.userId is null for PlayerInfoManager.GetMe");
    PlayerInfo me;
    me.playerId = *player->userId;
    me.name = ShownName(player->social.nick.value_or(""));
    me.avatar = GetSelfAvatar();
    me.isMe = true;
    me.hasGoldenTicket = hasGoldenTicket && hasGoldenTicket();
    return me;
}

// A player set to use the social picture who has none right now gets the embedded one, and
// avatarId is not consulted: with avatarEmbedded 3 that is avatar_03. Without a player or a chosen
// number it is picture 1.
std::shared_ptr<AvatarPic> PlayerInfoManager::GetSelfAvatar() const {
    const Model::Players::Player* player = app ? app->player() : nullptr;
    if (!player) return GetAvatarPic(1);
    const auto& social = player->social;
    if (social.useSocialAvatar) {
        if (auto picture = socialAvatar ? socialAvatar() : nullptr) return picture;
    } else if (social.avatarId && !social.avatarId->empty()) {
        return GetAvatarPic(*social.avatarId);
    }
    return GetAvatarPic(social.avatarEmbedded.value_or(1));
}

std::shared_ptr<AvatarPicResource> PlayerInfoManager::GetAvatarPic(int32_t avatarEmbedded) {
    return std::make_shared<AvatarPicResource>("Players/Avatars/avatar_" + Digits(avatarEmbedded, 2));
}

std::shared_ptr<AvatarPicResource> PlayerInfoManager::GetAvatarPic(const std::string& avatarId) {
    return std::make_shared<AvatarPicResource>("Players/Avatars/" + avatarId);
}

int32_t PlayerInfoManager::GetRandomEmbeddedAvatar() {
    return std::uniform_int_distribution<int32_t>(1, playerAvatarNum)(random);
}

// Accepts 1 to 32 ASCII digits. The id goes into a picture address, where a slash or a question
// mark would change its meaning; a refused id makes GetForCompetition fall back to a made-up
// competitor.
std::optional<std::string> PlayerInfoManager::CheckedSocialId(const std::string& id) {
    if (id.empty() || id.size() > 32 || !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Digits need no percent-encoding; the check is the encoding.
    return id;
}

PlayerInfo PlayerInfoManager::GetForCompetition(const CompetitionRow& row) {
    PlayerInfo info;
    const auto socialId = row.fbUserId ? CheckedSocialId(*row.fbUserId) : std::nullopt;
    if (socialId && socialAvatarUrl) {
        info.playerId = row.userId;
        info.name = ShownName(row.nick);
        info.avatar = std::make_shared<Model::GameData::Avatars::AvatarPicUrl>(socialAvatarUrl(*socialId, avatarSize), false);
    } else {
        info = GetFakeCompetitor(row.userId);
    }
    // Set last, because the fallback replaces the whole info; the copy remembered by
    // GetFakeCompetitor doesn't carry the ticket.
    info.hasGoldenTicket = row.hasGoldenTicket;
    return info;
}

// Hashes the UTF-16 units in pairs, the first of each into h1 and the second into h2, stopping at
// a zero unit. The arithmetic is unsigned, so overflow wraps as intended, and the mask keeps the
// key non-negative for the remainders taken from it. The id "a" gives h1 = 177604, h2 = 5381 and
// the key 372029373. Any change here gives competitors other names and pictures.
int32_t PlayerInfoManager::NameKey(const std::string& userId) {
    const std::u16string units = Core::Services::Utf16Units(userId);
    uint32_t h1 = 5381, h2 = 5381;
    for (size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * 33) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33) ^ units[i + 1];
    }
    return int32_t((h1 + h2 * 1566083941u) & 0x7fffffffu);
}

PlayerInfo PlayerInfoManager::GetFakeCompetitor(const std::string& userId) {
    LazyLoadPools(NamesLanguage());
    const int32_t key = NameKey(userId);
    // Last digits 0 and 1 pick the male pool, about one in five. Key 372029373 ends in 3, so it is
    // female, with image index 317 and picture "0318".
    AvatarPool& pool = key % 10 <= 1 ? male() : female();
    if (const auto found = fakeCompetitorsByHash.find(key); found != fakeCompetitorsByHash.end()) return found->second;
    int64_t imageIndex = key % pool.imagesCount;
    // Steps to the next free picture, wrapping at the pool's end, so competitors don't share one
    // while the taken set is smaller than the pool. Below that size a free index must exist, so
    // the search ends; at or above it a repeat is accepted. The set is shared by both pools: an
    // index taken by a male is skipped for a female too.
    while (fakeCompetitorImageIndices.contains(imageIndex) &&
           int64_t(fakeCompetitorImageIndices.size()) < pool.imagesCount)
        imageIndex = (imageIndex + 1) % pool.imagesCount;
    PlayerInfo info;
    info.playerId = userId;
    pool.FillInfo(info, imageIndex, key);
    fakeCompetitorsByHash.emplace(key, info);
    fakeCompetitorImageIndices.insert(imageIndex);
    // Both are cleared together, or pictures of forgotten competitors would stay taken. An id met
    // again afterwards may get another picture, since that depends on which are taken by then; its
    // name comes from the key alone.
    if (fakeCompetitorsByHash.size() > maxFakeCompetitors) {
        fakeCompetitorsByHash.clear();
        fakeCompetitorImageIndices.clear();
    }
    return info;
}

void PlayerInfoManager::PreGenerateCompetitorsInfo(std::vector<std::string> sortedUserIds) {
    // Where two ids want the same picture the first gets it, so a fixed order gives the same
    // result however the list arrives. The infos are kept for later GetFakeCompetitor calls.
    std::sort(sortedUserIds.begin(), sortedUserIds.end());
    for (const auto& id : sortedUserIds) GetFakeCompetitor(id);
}

std::vector<PlayerInfo> PlayerInfoManager::GetRandomPlayerInfos(int32_t count) {
    LazyLoadPools(NamesLanguage());
    std::vector<PlayerInfo> infos;
    for (int32_t i = 1; i <= count; ++i) {
        // Draws 0 to 19 of 0 to 99 are male, the same one in five as for competitors.
        AvatarPool& pool = std::uniform_int_distribution<int32_t>(0, 99)(random) < 20 ? male() : female();
        const PlayerInfo& drawn = pool.NextPreGenerated();
        PlayerInfo info;
        info.playerId = "e" + std::to_string(i);
        info.name = drawn.name;
        info.avatar = drawn.avatar;
        infos.push_back(std::move(info));
    }
    return infos;
}

// The player comes first and counts towards the number: 5 gives the player and four others, and 1
// or less gives the player alone.
std::vector<PlayerInfo> PlayerInfoManager::GetMeAndRandomPlayers(int32_t count) {
    std::vector<PlayerInfo> infos{GetMe()};
    for (auto& other : GetRandomPlayerInfos(count - 1)) infos.push_back(std::move(other));
    return infos;
}

PlayerInfo PlayerInfoManager::GetPRGPlayer(int32_t avatarIdx) {
    LazyLoadPools(NamesLanguage());
    // Dropping the sign bit keeps the remainders non-negative: -1 becomes 2147483647, a female
    // with image index 127. Unlike a fake competitor, the result has no player id, isn't
    // remembered, and may share its picture with others.
    const int32_t key = avatarIdx & 0x7fffffff;
    const AvatarPool& pool = key % 10 <= 1 ? male() : female();
    PlayerInfo info;
    pool.FillInfo(info, key % pool.imagesCount, key);
    return info;
}

}  // namespace Core::AppModule::PlayerInfos

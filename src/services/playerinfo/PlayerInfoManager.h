#pragma once
// The display records of players: the player's own, those of social-network
// competitors, and generated competitors with a made-up name and a stock portrait,
// the same for a user id on every device.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/App.h"
#include "services/playerinfo/PlayerInfo.h"

namespace Core::AppModule::PlayerInfos {

// One pool of generated players: a gender's names and portraits.
struct AvatarPool {
    std::string genderStr;
    int32_t imagesCount = 0;
    std::vector<std::string> names;
    std::vector<PlayerInfo> preGeneratedInfos;
    size_t preGeneratedIndex = 0;

    void FillInfo(PlayerInfo& info, int64_t imageIndex, int64_t nameIndex) const;
    void PreGenerate(std::mt19937& random);
    const PlayerInfo& NextPreGenerated();
};

// A row of a competition table as the display needs it.
struct CompetitionRow {
    std::string userId;
    std::string nick;
    std::optional<std::string> fbUserId;
    bool hasGoldenTicket = false;
};

class PlayerInfoManager {
public:
    static constexpr int32_t playerAvatarNum = 16;
    static constexpr int32_t avatarSize = 35;
    static constexpr size_t maxFakeCompetitors = 2000;

    // The social picture of a social-network user at a width; the id is checked
    // first (digits only) and goes into the address percent-encoded.
    using SocialAvatarUrl = std::function<std::string(const std::string& encodedUserId, int32_t width)>;
    // The player's own social picture, when there is one.
    using SocialAvatar = std::function<std::shared_ptr<Model::GameData::Avatars::AvatarPic>()>;

    PlayerInfoManager(std::shared_ptr<Core::App> app, std::function<bool()> hasGoldenTicket,
                      SocialAvatarUrl socialAvatarUrl = {}, SocialAvatar socialAvatar = {});

    PlayerInfo GetMe() const;
    std::shared_ptr<Model::GameData::Avatars::AvatarPic> GetSelfAvatar() const;
    // The player's social-network picture; none without one.
    std::shared_ptr<Model::GameData::Avatars::AvatarPic> GetSocialAvatar() const {
        return socialAvatar ? socialAvatar() : nullptr;
    }
    static std::shared_ptr<Model::GameData::Avatars::AvatarPicResource> GetAvatarPic(int32_t avatarEmbedded);
    static std::shared_ptr<Model::GameData::Avatars::AvatarPicResource> GetAvatarPic(const std::string& avatarId);
    int32_t GetRandomEmbeddedAvatar();

    PlayerInfo GetForCompetition(const CompetitionRow& row);
    PlayerInfo GetFakeCompetitor(const std::string& userId);
    size_t fakeCompetitorCount() const { return fakeCompetitorsByHash.size(); }
    void PreGenerateCompetitorsInfo(std::vector<std::string> sortedUserIds);
    std::vector<PlayerInfo> GetRandomPlayerInfos(int32_t count);
    std::vector<PlayerInfo> GetMeAndRandomPlayers(int32_t count);
    PlayerInfo GetPRGPlayer(int32_t avatarIdx);

    // The name key of a user id: the legacy 32-bit string hash of its UTF-16 units,
    // sign bit cleared.
    static int32_t NameKey(const std::string& userId);
    // A social user id as it may go into an address: digits only, else none.
    static std::optional<std::string> CheckedSocialId(const std::string& id);

    static AvatarPool& male();
    static AvatarPool& female();
    // Loads the names of the language (once per language) from "Players/Names/LANG".
    static void LazyLoadPools(const std::string& language);
    static std::string NamesLanguage();

private:
    std::shared_ptr<Core::App> app;
    std::function<bool()> hasGoldenTicket;
    SocialAvatarUrl socialAvatarUrl;
    SocialAvatar socialAvatar;
    std::map<int32_t, PlayerInfo> fakeCompetitorsByHash;
    std::set<int64_t> fakeCompetitorImageIndices;
    std::mt19937 random{std::random_device{}()};
};

}  // namespace Core::AppModule::PlayerInfos

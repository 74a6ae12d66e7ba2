/*
 * Loads and stores the nick and avatar, and draws built-in avatar numbers. The constructor uses
 * the same draw to repair a stored number that is too high, so a replaced draw source affects
 * loading as well.
 */
#include "data/player/social/PlayerSocial.h"

#include <random>

#include "data/player/StoredJson.h"
#include "foundation/core/CommonUtils.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(SocialDto, nick, avatarEmbedded, avatarId, useSocialAvatar, updatedByUser)

}  // namespace Model::Players

namespace Model::Players::SubStates {
namespace {

// A function-local static is created on first use, so the source can be set or read even during
// static initialisation.
std::function<int32_t()>& AvatarSource() {
    static std::function<int32_t()> source;
    return source;
}

}  // namespace

PlayerSocial::PlayerSocial(const std::optional<SocialDto>& dto) {
    if (!dto) return;
    nick = dto->nick;
    avatarEmbedded = dto->avatarEmbedded;
    avatarId = dto->avatarId;
    useSocialAvatar = dto->useSocialAvatar.value_or(false);
    updatedByUser = dto->updatedByUser.value_or(false);
    // Number 16 is kept, while 17 is replaced. The new number reaches storage only through a later
    // ToDto.
    if (avatarEmbedded && *avatarEmbedded > embeddedAvatarCount) avatarEmbedded = GetRandomEmbeddedAvatar();
}

bool PlayerSocial::IsEmpty() const {
    // An empty nick counts as none here, yet ToDto still copies it when another member makes the
    // record worth writing.
    return (!nick || nick->empty()) && !avatarEmbedded && !avatarId && !useSocialAvatar && !updatedByUser;
}

void PlayerSocial::Clear() {
    nick.reset();
    avatarEmbedded.reset();
    avatarId.reset();
    useSocialAvatar = false;
    updatedByUser = false;
}

std::optional<SocialDto> PlayerSocial::ToDto() const {
    if (IsEmpty()) return std::nullopt;
    using Core::Utils::CommonUtils;
    return SocialDto{nick, avatarEmbedded, avatarId, CommonUtils::TrueOrNull(useSocialAvatar),
                     CommonUtils::TrueOrNull(updatedByUser)};
}

int32_t PlayerSocial::GetRandomEmbeddedAvatar() {
    if (const auto& source = AvatarSource()) return source();
    // Seeded once per run; later calls continue the same sequence.
    static std::mt19937 engine{std::random_device{}()};
    // Both bounds are inclusive.
    return std::uniform_int_distribution<int32_t>(1, embeddedAvatarCount)(engine);
}

void PlayerSocial::SetRandomEmbeddedAvatarSource(std::function<int32_t()> source) {
    AvatarSource() = std::move(source);
}

}  // namespace Model::Players::SubStates

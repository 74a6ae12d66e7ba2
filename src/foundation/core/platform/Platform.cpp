/*
 * Derives the platform flags from the start data in one pass. The order matters: isSocialNetwork
 * comes first, the network flags build on it, and the avatar, Facebook and payment flags build on
 * those.
 */
#include "foundation/core/platform/Platform.h"

namespace Core::Managers {

void Platform::Init() { InitWithStartData(std::nullopt, false); }

void Platform::InitWithStartData(std::optional<JsUserDataDto> startData, bool insideSocialNetwork) {
    userData = std::move(startData);
    // Being inside a network without start data counts as outside, which also keeps the
    // dereferences of userData below valid.
    isSocialNetwork = insideSocialNetwork && userData.has_value();
    const std::string code = isSocialNetwork ? userData->platform : std::string();
    socialNetwork = isSocialNetwork ? std::optional<std::string>(code) : std::nullopt;
    isVk = isSocialNetwork && code == "vk";
    isDrg = isSocialNetwork && code == "drg";
    isFb = isSocialNetwork && code == "fb";
    isIg = isSocialNetwork && code == "ig";
    isOk = isSocialNetwork && code == "ok";
    isMm = isSocialNetwork && code == "mm";
    isFs = isSocialNetwork && code == "fs";
    hasUserAvatar = hasUserNick = isIg || isVk || isDrg || isOk || isMm || isFs;
    showFacebookConnect = !isFb && (isGooglePlay || isIos);
    platform = DetectPlatform();
    hasPayments = isIg ? (userData->ig.has_value() && userData->ig->hasPayments) : true;
}

}  // namespace Core::Managers

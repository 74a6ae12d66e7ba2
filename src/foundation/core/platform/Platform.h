#pragma once
// The facts about the build and the platform the game runs on, fixed at start.
// The rest of the game asks these flags instead of testing the platform itself.
// (Inside Core::Managers, "Platform" names this class; the engine layer is ::Platform.)

#include <memory>
#include <optional>
#include <string>

#include "foundation/core/log/Log.h"
#include "foundation/core/platform/JsUserDataDto.h"

namespace Core::Managers {

class Platform {
public:
    static inline std::shared_ptr<Core::Utils::Log> log = Core::Utils::Log::create("Platform");
    static inline std::optional<JsUserDataDto> userData;

    static inline std::string platform = "android";
    static inline std::optional<std::string> socialNetwork;
    static inline bool isSocialNetwork = false;
    static inline bool showFacebookConnect = true;
    static inline bool isVk = false;
    static inline bool isDrg = false;
    static inline bool isFb = false;
    static inline bool isIg = false;
    static inline bool isOk = false;
    static inline bool isMm = false;
    static inline bool isFs = false;
    static inline bool hasUserAvatar = false;
    static inline bool hasUserNick = false;
    static inline bool hasPayments = true;

    // Constants of the build.
    static inline bool isWebgl = false;
    static inline bool isAndroid = true;
    static inline bool isAmazon = false;
    static inline bool isGooglePlay = true;
    static inline bool isIos = false;
    static inline bool isWsa = false;
    static inline bool isDev = false;
    static inline bool isEditor = false;
    static inline bool hasHelpshift = true;

    static bool isWithPlayButton() { return !isSocialNetwork; }
    static bool isCanWorkWithoutServer() { return !isSocialNetwork; }
    static bool isCanSyncUser() { return true; }
    static const std::optional<JsUserDataDto>& UserData() { return userData; }

    // Run once when the application starts, before the first scene loads: this
    // build has no start data and runs outside any social network.
    static void Init();
    // The same for a web build that the page started inside a network with the
    // given start data.
    static void InitWithStartData(std::optional<JsUserDataDto> startData, bool insideSocialNetwork);

    static std::string DetectPlatform() { return "android"; }
};

}  // namespace Core::Managers

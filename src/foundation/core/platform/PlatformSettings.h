#pragma once
// Values of this store build that the platform helpers use.

#include <string>

namespace Core::Utils::Platform {

struct PlatformSettings {
    // The application's identifier in the store (its store page link ends with it).
    static inline std::string applicationIdentifier = "com.hotelgame.hotel";
    // Where the feedback mail goes.
    static inline std::string supportEmail = "support@hotelgame.example";
    // The hashes of the app's signing keys, as the platform side reports them
    // where there is no Android platform to ask.
    static inline std::string appSignatureHashKeys;
};

}  // namespace Core::Utils::Platform

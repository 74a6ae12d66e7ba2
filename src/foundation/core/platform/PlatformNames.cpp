/*
 * Picks the running platform at compile time from predefined macros, then maps it to its name with
 * a switch. The overload without arguments chains the two steps.
 */
#include "foundation/core/platform/PlatformNames.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Core::Utils::Platform {

RuntimePlatform PlatformNames::CurrentRuntimePlatform() {
#if defined(__EMSCRIPTEN__)
    return RuntimePlatform::webGL;
#elif defined(__ANDROID__)
    // Android must be tested before Linux, because Android toolchains define __linux__ as well and
    // would otherwise end up as standaloneLinux.
    return RuntimePlatform::android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    // TARGET_OS_IPHONE comes from TargetConditionals.h; without that include it would count as 0
    // and iOS would be taken for OSX.
    return RuntimePlatform::iOS;
#else
    return RuntimePlatform::standaloneOSX;
#endif
#elif defined(_WIN32)
    return RuntimePlatform::standaloneWindows;
#elif defined(__linux__)
    return RuntimePlatform::standaloneLinux;
#else
    return RuntimePlatform::other;
#endif
}

std::optional<std::string> PlatformNames::GetPlatformName() { return GetPlatformName(CurrentRuntimePlatform()); }

std::optional<std::string> PlatformNames::GetPlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::standaloneOSX: return StandaloneOSX;
        case RuntimePlatform::standaloneWindows: return StandaloneWindows;
        case RuntimePlatform::iOS: return iOS;
        case RuntimePlatform::android: return Android;
        case RuntimePlatform::standaloneLinux: return StandaloneLinux;
        case RuntimePlatform::webGL: return WebGL;
        case RuntimePlatform::other: break;
    }
    return std::nullopt;
}

}  // namespace Core::Utils::Platform

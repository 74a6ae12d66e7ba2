#pragma once
// The running platform's name as the error reporter expects it.

#include <optional>
#include <string>

namespace Core::Utils::Platform {

enum class RuntimePlatform { standaloneOSX, standaloneWindows, iOS, android, standaloneLinux, webGL, other };

class PlatformNames {
public:
    static constexpr const char* StandaloneOSX = "StandaloneOSX";
    static constexpr const char* StandaloneWindows = "StandaloneWindows";
    static constexpr const char* iOS = "iOS";
    static constexpr const char* Android = "Android";
    static constexpr const char* StandaloneLinux = "StandaloneLinux";
    static constexpr const char* WebGL = "WebGL";

    // The name of the platform this program was built for; none for an unlisted one.
    static std::optional<std::string> GetPlatformName();
    static std::optional<std::string> GetPlatformName(RuntimePlatform platform);
    static RuntimePlatform CurrentRuntimePlatform();
};

}  // namespace Core::Utils::Platform

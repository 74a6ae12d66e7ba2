#pragma once
// The hashes of the app's signing keys, which the social-login service needs to
// know the app by.

#include <functional>
#include <string>

namespace Core::Utils::Platform::AndroidTools {

class AndroidSignatures {
public:
    // The text of the platform-side "getAppSignatureHashKeys", which also copies
    // it to the clipboard when asked.
    static std::string GetAppSignatureHashKeys(bool copyToClipboard);

    // The platform side's "getAppSignatureHashKeys"; where there is no Android
    // platform it answers the configured hashes and copies them itself.
    static inline std::function<std::string(bool copyToClipboard)> getAppSignatureHashKeys;
};

}  // namespace Core::Utils::Platform::AndroidTools

/*
 * Answers the signing-key hashes from the installed platform function or, while that function is
 * empty, from PlatformSettings, in which case the clipboard copy is made here.
 */
#include "foundation/core/platform/AndroidSignatures.h"

#include "foundation/core/platform/PlatformSettings.h"
#include "platform/device/Links.h"

namespace Core::Utils::Platform::AndroidTools {

std::string AndroidSignatures::GetAppSignatureHashKeys(bool copyToClipboard) {
    if (getAppSignatureHashKeys) return getAppSignatureHashKeys(copyToClipboard);
    const std::string& hashes = PlatformSettings::appSignatureHashKeys;
    if (copyToClipboard) ::Platform::Device::SetClipboardText(hashes);
    return hashes;
}

}  // namespace Core::Utils::Platform::AndroidTools

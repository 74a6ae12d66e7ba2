/*
 * Passes the text straight to the platform's clipboard and keeps no state.
 */
#include "foundation/core/files/IOUtils.h"

#include "platform/device/Clipboard.h"

namespace Core::Utils {

void IOUtils::CopyToClipboard(const std::string& text) { Platform::Clipboard::SetText(text); }

}  // namespace Core::Utils

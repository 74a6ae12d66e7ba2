#pragma once
// Opening links with the system (a store page, a mail) and the system clipboard.
// Without a backend the links are only recorded and the clipboard is that of
// Platform::Clipboard (in memory unless a window installed the system's), so
// headless runs and tests can see what the game asked for.

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Device {

class LinkBackend {
public:
    virtual ~LinkBackend() = default;
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void SetClipboardText(std::string_view text) = 0;
    virtual std::string GetClipboardText() = 0;
};

// The window installs its backend; nullptr goes back to the recording one.
void SetLinkBackend(LinkBackend* backend);

void OpenUrl(std::string_view url);
void SetClipboardText(std::string_view text);
std::string GetClipboardText();

// Every link opened so far, in order (also with a backend installed).
const std::vector<std::string>& OpenedUrls();
void ClearOpenedUrls();

}  // namespace Platform::Device

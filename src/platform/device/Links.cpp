#include "platform/device/Links.h"

#include "platform/device/Clipboard.h"

namespace Platform::Device {
namespace {

struct LinkState {
    LinkBackend* backend = nullptr;
    std::vector<std::string> opened;
};

LinkState& State() {
    static LinkState state;
    return state;
}

}  // namespace

void SetLinkBackend(LinkBackend* backend) { State().backend = backend; }

void OpenUrl(std::string_view url) {
    auto& state = State();
    state.opened.emplace_back(url);
    if (state.backend) state.backend->OpenUrl(url);
}

// Without a backend this is the one clipboard that Platform::Clipboard keeps, so
// a text copied through either is read back through both.
void SetClipboardText(std::string_view text) {
    auto& state = State();
    if (state.backend) state.backend->SetClipboardText(text);
    else Clipboard::SetText(std::string(text));
}

std::string GetClipboardText() {
    auto& state = State();
    return state.backend ? state.backend->GetClipboardText() : Clipboard::Text();
}

const std::vector<std::string>& OpenedUrls() { return State().opened; }
void ClearOpenedUrls() { State().opened.clear(); }

}  // namespace Platform::Device

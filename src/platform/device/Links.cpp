#include "platform/device/Links.h"

namespace Platform::Device {
namespace {

struct LinkState {
    LinkBackend* backend = nullptr;
    std::vector<std::string> opened;
    std::string clipboard;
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

void SetClipboardText(std::string_view text) {
    auto& state = State();
    if (state.backend) state.backend->SetClipboardText(text);
    else state.clipboard = text;
}

std::string GetClipboardText() {
    auto& state = State();
    return state.backend ? state.backend->GetClipboardText() : state.clipboard;
}

const std::vector<std::string>& OpenedUrls() { return State().opened; }
void ClearOpenedUrls() { State().opened.clear(); }

}  // namespace Platform::Device

#include "platform/gui/Gui.h"

#include "platform/gui/GuiPass.h"

namespace Platform {
namespace {

GuiBackend* installed = nullptr;

}  // namespace

void Gui::SetBackend(GuiBackend* backend) {
    installed = backend;
    if (backend) GuiPass::RegisterWithFrameLoop();
}

GuiBackend* Gui::backend() { return installed; }

void Gui::BeginPane(const std::string& title, const GuiPaneOptions& options) {
    if (installed) installed->BeginPane(title, options);
}

void Gui::EndPane() {
    if (installed) installed->EndPane();
}

bool Gui::Button(const std::string& label, float width, bool enabled) {
    return installed && installed->Button(label, width, enabled);
}

void Gui::Text(const std::string& text) {
    if (installed) installed->Text(text);
}

bool Gui::Checkbox(const std::string& label, bool& value) { return installed && installed->Checkbox(label, value); }

void Gui::SameLine() {
    if (installed) installed->SameLine();
}

void Gui::Space(float pixels) {
    if (installed) installed->Space(pixels);
}

}  // namespace Platform

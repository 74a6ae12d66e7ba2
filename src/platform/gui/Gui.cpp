/*
 * Forwards each GUI call to the one installed backend, so that drawing code need not know which it
 * is or whether there is one. Without a backend, drawing calls do nothing, controls report no
 * press or change, and the values passed in stay as they are.
 */
#include "platform/gui/Gui.h"

#include "platform/gui/GuiPass.h"

namespace Platform {
namespace {

// Not owned: whoever installs a backend keeps it alive until another one, or null, is set.
GuiBackend* installed = nullptr;

}  // namespace

void Gui::SetBackend(GuiBackend* backend) {
    installed = backend;
    // Runs again for each later backend, which is harmless because the registration happens once.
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

void Gui::Label(const std::string& text, float width) {
    if (installed) installed->Label(text, width);
}

bool Gui::TextField(const std::string& label, std::string& text, float width) {
    return installed && installed->TextField(label, text, width);
}

void Gui::PushId(const std::string& id) {
    if (installed) installed->PushId(id);
}

void Gui::PopId() {
    if (installed) installed->PopId();
}

void Gui::BeginScroll(const std::string& id, float height) {
    if (installed) installed->BeginScroll(id, height);
}

void Gui::EndScroll() {
    if (installed) installed->EndScroll();
}

// Without a backend the selection comes back unchanged, so a caller can assign the result straight
// to its own variable.
int Gui::Toolbar(int selected, const std::vector<std::string>& names) {
    return installed ? installed->Toolbar(selected, names) : selected;
}

bool Gui::TakesKeyboard() { return installed && installed->TakesKeyboard(); }

}  // namespace Platform

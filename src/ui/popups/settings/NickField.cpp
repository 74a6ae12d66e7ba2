/*
 * Holds the nick being typed and keeps the text pane and placeholder in step with it; both setters
 * go through Show.
 */
#include "ui/popups/settings/NickField.h"

#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace View::Popups::Settings {

void NickField::Register(Platform::ComponentRegistry& registry) {
    registry.Add<NickField>("NickField").Field("textView", &NickField::textView).Field("placeholder", &NickField::placeholder);
}

void NickField::SetTextWithoutNotify(std::string text) {
    value = std::move(text);
    Show();
}

void NickField::Type(std::string text) {
    value = std::move(text);
    Show();
    // Raised last, so a listener that calls text() gets the new value and the pane already shows
    // it.
    onValueChanged.Invoke();
}

void NickField::Show() {
    if (auto* view = textView.Get()) view->SetText(value);
    if (auto* hint = placeholder.Get()) hint->gameObject().SetActive(value.empty());
}

}  // namespace View::Popups::Settings

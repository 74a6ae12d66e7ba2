/*
 * Reads and writes the captions of BtnText and PaneText through the same two helpers, so both
 * treat a missing label alike.
 */
#include "ui/framework/buttons/BtnText.h"

#include <utility>

#include "platform/ui/Text.h"
#include "ui/framework/buttons/PaneText.h"

namespace Core::Components::Basic {
namespace {

std::string TextOf(const Platform::Ref<Platform::Text>& label) { return label ? label->DisplayedText() : std::string(); }

// A caption set by code replaces the template's key.
void Write(const Platform::Ref<Platform::Text>& label, std::string value) {
    if (!label) return;
    // The key goes first, so SetText already runs on a label without one.
    label->key.clear();
    label->SetText(std::move(value));
}

}  // namespace

std::string BtnText::text() const { return TextOf(buttonText); }
void BtnText::SetText(std::string value) { Write(buttonText, std::move(value)); }

std::string PaneText::text() const { return TextOf(paneText); }
void PaneText::SetText(std::string value) { Write(paneText, std::move(value)); }

}  // namespace Core::Components::Basic

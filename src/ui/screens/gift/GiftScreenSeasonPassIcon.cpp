/*
 * Writes a countdown text and switches between two icons, where each widget may be missing and is
 * then skipped. Init puts both into their blank state.
 */
#include "ui/screens/gift/GiftScreenSeasonPassIcon.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace View::Components {

void GiftScreenSeasonPassIcon::Init(Core::App&) {
    UpdateTimer({});
    UpdateIcon();
}

void GiftScreenSeasonPassIcon::UpdateTimer(const std::string& shortTimeLeft) {
    if (auto* text = timerTxt.Get()) {
        // The key goes first, so the label holds a plain string and no text key.
        text->key.clear();
        text->SetText(shortTimeLeft);
    }
}

void GiftScreenSeasonPassIcon::UpdateIcon(Look look) {
    // Look::none matches neither test, so both icons go dark.
    if (auto* icon = cabaretIcon.Get()) icon->SetActive(look == Look::cabaret);
    if (auto* icon = halloweenIcon.Get()) icon->SetActive(look == Look::halloween);
}

void GiftScreenSeasonPassIcon::Register(Platform::ComponentRegistry& registry) {
    registry.Add<GiftScreenSeasonPassIcon>("GiftScreenSeasonPassIcon")
        .Field("timerTxt", &GiftScreenSeasonPassIcon::timerTxt)
        .Field("cabaretIcon", &GiftScreenSeasonPassIcon::cabaretIcon)
        .Field("halloweenIcon", &GiftScreenSeasonPassIcon::halloweenIcon);
}

}  // namespace View::Components

/*
 * Fills a popup's token bar and keeps it in step with the player's items. Init stores the token
 * and the maximum, writes the fixed texts, subscribes to item changes and then draws the current
 * amount; later changes arrive through the event and go to the same Show.
 */
#include "ui/screens/hotelview/BoosterInfoPane.h"

#include <fmt/format.h>

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace View::Components {
namespace {

// Skips a text that is not bound. The key goes before the new text, so the text keeps no key
// beside a value set by hand.
void Write(Platform::Text* text, std::string value) {
    if (!text) return;
    text->key.clear();
    text->SetText(std::move(value));
}

}  // namespace

void BoosterInfoPane::Init(Core::App& app, Model::Players::PlayerItemId boosterTokenId, int32_t max,
                           std::string description) {
    token = boosterTokenId;
    maxValue = max;
    Write(descriptionTxt.Get(), std::move(description));
    Write(progressTxt.Get(), Core::Nls::TextId::BoosterInfoPopup_progress.GetText());
    Model::GameEvents::GameEventHandler::AddTo<Model::GameEvents::Events::ItemChangedEvent>(
        gameObject(), [this](const Model::GameEvents::Events::ItemChangedEvent& ev) {
            // The event comes for other items too, and carries the new total rather than a
            // difference.
            if (ev.itemId == token) Show(ev.amount);
        });
    const Model::Players::Player* player = app.player();
    // Without a player the bar starts at zero.
    Show(player ? player->items.GetAmount(token) : 0);
}

void BoosterInfoPane::Show(int32_t value) {
    // A table without a maximum shows an empty bar rather than dividing by zero.
    if (auto* slider = progressSlider.Get())
        slider->SetValueWithoutNotify(maxValue > 0 ? static_cast<float>(value) / static_cast<float>(maxValue) : 0.0f);
    // The amount is not capped: 12 tokens of 10 read "12/10", and the slider is handed 1.2.
    Write(valueTxt.Get(), fmt::format("{0}/{1}", value, maxValue));
}

void BoosterInfoPane::Register(Platform::ComponentRegistry& registry) {
    registry.Add<BoosterInfoPane>("BoosterInfoPane")
        .Field("progressSlider", &BoosterInfoPane::progressSlider)
        .Field("progressTxt", &BoosterInfoPane::progressTxt)
        .Field("valueTxt", &BoosterInfoPane::valueTxt)
        .Field("descriptionTxt", &BoosterInfoPane::descriptionTxt);
}

}  // namespace View::Components

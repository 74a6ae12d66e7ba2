/*
 * Runs one suit tile whose two buttons both end in dressing a suit: the shown one to put it on,
 * the character's default one to take it off. InitSuit keeps pointers to the app, the character
 * and the suit, not copies, so all three must stay alive while the tile uses them. Dress changes
 * the character's set, then refreshes the buttons and signals the listeners.
 */
#include "ui/screens/wardrobe/TileWardrobeSuit.h"

#include "common/App.h"
#include "foundation/engine/RemoteImageBuddy.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Image.h"
#include "scene/skins/ActiveSkins.h"
#include "scene/skins/Skins.h"
#include "ui/framework/buttons/BtnText.h"
#include "scene/tutorial/HighlightElementId.h"

namespace View::Screen::Wardrobe {

using World::Hotel::Skins::Skins;

void TileWardrobeSuit::InitSuit(Core::App& owner, const World::Hotel::Skins::SkinChar& character,
                                const World::Hotel::Skins::SkinSuit& suitShown, bool isNewSuit) {
    app = &owner;
    skinChar = &character;
    shown = &suitShown;
    if (auto* button = selectBtn.Get()) {
        button->SetText(Core::Nls::TextId::WardrobeScreen_putOn.GetText());
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { OnSelect(); }));
    }
    if (auto* button = selectedBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { OnSelected(); }));
    if (auto* mark = newPane.Get()) mark->SetActive(isNewSuit);
    UpdateState();
    LoadPreview();
    // Only the tutorial's first suit gets the highlight id and the action handler. The handler
    // calls OnSelect, so the tutorial dresses the suit by the same path as a tap on the button.
    if (suitShown.name == Skins::firstTutorialSuitName) {
        if (auto* button = selectBtn.Get()) {
            auto* highlight = button->gameObject().AddComponent<View::Components::HighlightElementId>();
            highlight->elementId = int32_t(firstSuitHighlightId);
        }
        using Model::GameEvents::Events::TutorialActionEvent;
        TutorialActionEvent::AddOneHandler(gameObject(), dressFirstSuitAction,
                                           [this] { OnSelect(); });
    }
}

void TileWardrobeSuit::UpdateState() {
    worn = shown && app && app->activeSkins && app->activeSkins->IsSuitDressed(*shown);
    if (auto* button = selectBtn.Get()) button->gameObject().SetActive(!worn);
    if (auto* button = selectedBtn.Get()) button->gameObject().SetActive(worn);
}

void TileWardrobeSuit::LoadPreview() {
    // Reads the suit without a check, so it may run only after InitSuit has set it.
    if (auto* image = skinPreview.Get()) Core::Utils::Engine::RemoteImageBuddy::AddFor(*image, shown->previewAddress());
}

void TileWardrobeSuit::Dress(const World::Hotel::Skins::SkinSuit& suit) {
    if (!app || !app->activeSkins) return;
    // The set is found by the character name of the suit passed in, which on taking off is the
    // default suit and not the one on this tile.
    auto& set = app->activeSkins->Get(suit.charName);
    set.DressSuit(suit);
    set.UpdateMaterial().Forget();
    // Checks the shown suit, not the one just dressed, so this also settles the buttons after a
    // fall back to the default.
    UpdateState();
    onSkinChanged();
}

void TileWardrobeSuit::OnSelect() {
    if (shown) Dress(*shown);
}

void TileWardrobeSuit::OnSelected() {
    // The default suit has nothing to fall back to, so a tap on its worn mark changes nothing and
    // raises no signal.
    if (!shown || shown->name == Skins::defaultSkinName || !skinChar) return;
    if (const auto* fallback = skinChar->defaultSuit()) Dress(*fallback);
}

void TileWardrobeSuit::Register(Platform::ComponentRegistry& registry) {
    registry.Add<TileWardrobeSuit>("TileWardrobeSuit")
        .Field("selectBtn", &TileWardrobeSuit::selectBtn)
        .Field("selectedBtn", &TileWardrobeSuit::selectedBtn)
        .Field("skinPreview", &TileWardrobeSuit::skinPreview)
        .Field("newPane", &TileWardrobeSuit::newPane);
}

}  // namespace View::Screen::Wardrobe

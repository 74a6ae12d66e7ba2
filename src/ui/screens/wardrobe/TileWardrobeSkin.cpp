/*
 * Puts a single piece on or takes it off in the app's active skins, and shows which of the two a
 * tap would do. Init stores the app and the piece first, because the state and preview steps read
 * them. A tap changes the character's set, and Changed then starts the material update, refreshes
 * the buttons and tells the listeners.
 */
#include "ui/screens/wardrobe/TileWardrobeSkin.h"

#include <utility>

#include "common/App.h"
#include "foundation/engine/RemoteImageBuddy.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Image.h"
#include "scene/skins/ActiveSkins.h"
#include "ui/framework/buttons/BtnText.h"

namespace View::Screen::Wardrobe {

void TileWardrobeSkin::Init(Core::App& owner, World::Hotel::Skins::SkinPtr piece) {
    app = &owner;
    shown = std::move(piece);
    if (auto* button = selectBtn.Get()) {
        button->SetText(Core::Nls::TextId::WardrobeScreen_putOn.GetText());
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { OnSelect(); }));
    }
    if (auto* button = selectedBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { OnSelected(); }));
    UpdateState();
    LoadPreview();
}

void TileWardrobeSkin::UpdateState() {
    // With no piece, app or active skins this is false, so the tile falls back to showing the
    // put-on button.
    worn = shown && app && app->activeSkins && app->activeSkins->HasSkin(*shown);
    if (auto* button = selectBtn.Get()) button->gameObject().SetActive(!worn);
    if (auto* button = selectedBtn.Get()) button->gameObject().SetActive(worn);
}

void TileWardrobeSkin::LoadPreview() {
    if (auto* image = skinPreview.Get(); image && shown)
        Core::Utils::Engine::RemoteImageBuddy::AddFor(*image, shown->previewAddress());
}

void TileWardrobeSkin::OnSelect() {
    if (!shown || !app || !app->activeSkins) return;
    app->activeSkins->Get(shown->charName).Add(shown);
    Changed();
}

void TileWardrobeSkin::OnSelected() {
    if (!shown || !app || !app->activeSkins) return;
    app->activeSkins->Get(shown->charName).Remove(shown);
    Changed();
}

void TileWardrobeSkin::Changed() {
    // Needs no null checks, as both callers return early unless the piece, the app and the active
    // skins are set. The material update is not awaited, so the buttons and listeners do not wait
    // for it.
    app->activeSkins->Get(shown->charName).UpdateMaterial().Forget();
    UpdateState();
    // Comes last, so a listener that asks isWorn() gets the new state.
    onSkinChanged();
}

void TileWardrobeSkin::Register(Platform::ComponentRegistry& registry) {
    registry.Add<TileWardrobeSkin>("TileWardrobeSkin")
        .Field("selectBtn", &TileWardrobeSkin::selectBtn)
        .Field("selectedBtn", &TileWardrobeSkin::selectedBtn)
        .Field("skinPreview", &TileWardrobeSkin::skinPreview);
}

}  // namespace View::Screen::Wardrobe

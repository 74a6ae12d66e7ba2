/*
 * Builds the suit tiles of one character and turns each dressing change into a saved command. Init
 * has to come before FillSuitTiles, because every tile is set up with the app. FillSuitTiles also
 * remembers the character, and OnSkinChanged uses it to decide whose worn list to save. A tile's
 * signal leads there, and the tab's own signal follows last, when the save and the tiles are done.
 */
#include "ui/screens/wardrobe/WardrobeSkinTab.h"

#include <string>

#include "common/App.h"
#include "common/SkinNames.h"
#include "data/player/Player.h"
#include "foundation/core/log/Errors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UITemplates.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/SettingsCommands.h"
#include "scene/skins/ActiveSkins.h"
#include "scene/skins/Skins.h"
#include "ui/screens/wardrobe/TileWardrobeSuit.h"

namespace View::Screen::Wardrobe {

using World::Hotel::Skins::SerializedSkinName;
using World::Hotel::Skins::SkinCharName;
using World::Hotel::Skins::SkinGroupName;

// Keeps only the character's address, so the character must outlive the tiles shown for it.
void WardrobeSkinTab::FillSuitTiles(const World::Hotel::Skins::SkinChar& character) {
    shownChar = &character;
    tiles.clear();
    Platform::RectTransform* container = tileContainer.Get();
    if (!container) return;
    // The child list is copied first, since destroying a child at once changes the container's own
    // list while the loop walks it.
    const std::vector<Platform::Transform*> old = container->children();
    for (Platform::Transform* child : old) Platform::GameObject::DestroyImmediate(&child->gameObject());

    // The default suit needs no ownership and never carries the "new" mark.
    if (const auto* fallback = character.defaultSuit()) AddTile(*fallback, false);
    const Model::Players::Player* player = app ? app->player() : nullptr;
    if (player) {
        for (const std::string& name : player->items.skins.reactive().Items()) {
            const auto parsed = SerializedSkinName::TryParse(name);
            // The player's names cover both characters and other skin groups; a name that does not
            // parse is passed over too.
            if (!parsed || parsed->charName != character.charName || parsed->groupName != SkinGroupName::Suits) continue;
            const auto* suit = character.FindSuit(parsed->skinName);
            // An owned default suit already has its tile from above, and a name the catalogue does
            // not know has nothing to show.
            if (!suit || suit == character.defaultSuit()) continue;
            AddTile(*suit, player->items.newSkins.Contains(name));
        }
    }
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
}

void WardrobeSkinTab::AddTile(const World::Hotel::Skins::SkinSuit& suit, bool isNew) {
    Platform::GameObject& made = Platform::UITemplates::Instantiate(TileWardrobeSuit::templatePath, tileContainer.Get());
    made.SetActive(true);
    auto* tile = made.GetComponent<TileWardrobeSuit>();
    if (!tile) throw Core::Utils::NullReferenceError("The suit tile's template has no TileWardrobeSuit");
    tile->InitSuit(*app, *shownChar, suit, isNew);
    // The subscription is bound to the tile and not kept by the tab, whose tiles change with each
    // fill.
    Platform::ObjectSubscriptions::Bind(*tile, tile->onSkinChanged.Subscribe([this] { OnSkinChanged(); }));
    tiles.push_back(tile);
}

// The order matters: the command saves first, then the tiles read their state again, and listeners
// hear of it last.
void WardrobeSkinTab::OnSkinChanged() {
    if (!app || !shownChar || !app->activeSkins) return;
    std::vector<std::string> dressed;
    // The whole worn list is collected, not just the change, because the command replaces the list
    // for that character.
    for (const auto& skin : app->activeSkins->Get(shownChar->charName).Skins()) dressed.push_back(skin->serializedName());
    if (shownChar->charName == SkinCharName::Zidudi) {
        Core::Commands::Main::ZidudiSkinCommand command(std::move(dressed));
        app->commands->ExecuteOrFail(command);
    } else {
        Core::Commands::Main::ZevSkinCommand command(std::move(dressed));
        app->commands->ExecuteOrFail(command);
    }
    for (TileWardrobeSuit* tile : tiles) tile->UpdateState();
    onSkinChanged();
}

void WardrobeSkinTab::Register(Platform::ComponentRegistry& registry) {
    registry.Add<WardrobeSkinTab>("WardrobeSkinTab")
        .Extends<View::Components::Tabs::Tab>()
        .Field("tileContainer", &WardrobeSkinTab::tileContainer);
}

}  // namespace View::Screen::Wardrobe

/*
 * Builds and maintains the list of tiles, each bound to the command that selects its avatar.
 * FillAvatars starts the list afresh, handling the social tile before the numbered and owned ones.
 * UpdateSocialAvatar can also run alone, adding, refreshing or destroying just the social tile as
 * its picture comes and goes. UpdateSelection then redraws the marks on all tiles still alive.
 * Tiles are held by reference and may be destroyed by their owner, so they are checked before use.
 */
#pragma once
// The avatars the player can choose from, as tiles of one type: the social-network
// picture first (while there is one), the 16 built-in portraits, then the special
// avatars the player owns. The owner makes the tiles through the factory (placed in
// its container), builds the list with FillAvatars and calls UpdateSocialAvatar then
// UpdateSelection when the player's avatar or social connection changes.

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/tables/Avatars.h"
#include "foundation/core/platform/Platform.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "progress/commands/main/SetAvatarCommand.h"
#include "services/playerinfo/AvatarCaches.h"
#include "services/playerinfo/PlayerInfoManager.h"
#include "ui/screens/avatar/BaseAvatarButton.h"
#include "ui/screens/avatar/SocialLoginHooks.h"

namespace View::Components {

// The constraint lets the collection call Init, UpdateActive and onClick on whatever tile type the
// factory makes.
template <std::derived_from<BaseAvatarButton> Tile>
class SelfAvatarCollection {
public:
    using Factory = std::function<Tile*()>;

    SelfAvatarCollection(Core::App& app, Factory avatarButtonFactory)
        : app(app), avatarButtonFactory(std::move(avatarButtonFactory)) {}

    const std::vector<Platform::Ref<Tile>>& avatars() const { return tiles; }
    Tile* socialAvatar() const { return social.Get(); }

    void FillAvatars() {
        // Drops the references only; the tile objects themselves are not destroyed here.
        tiles.clear();
        UpdateSocialAvatar();
        auto* cache = app.selfAvatarCache();
        if (!cache) return;
        for (int32_t n = 1; n <= Core::AppModule::PlayerInfos::PlayerInfoManager::playerAvatarNum; ++n) {
            Tile* tile = avatarButtonFactory();
            // A factory that returns null skips this avatar and goes on with the next.
            if (!tile) continue;
            tile->Init(app, *cache, false, n, std::nullopt, false);
            // The handler captures the app and the number, not the collection, so a tap does not
            // depend on the collection still existing.
            Core::App* owner = &app;
            Platform::ObjectSubscriptions::Bind(*tile, tile->onClick.Subscribe([owner, n] {
                Core::Commands::Main::SetAvatarCommand::SelectEmbeddedAvatarByUser(*owner, n);
            }));
            tiles.emplace_back(tile);
        }
        const Model::Players::Player* player = app.player();
        if (!player) return;
        const auto table = Model::GameData::Avatars::Avatars::instance();
        for (const std::string& id : player->items.avatars.reactive().Items()) {
            Model::GameData::Avatars::AvatarMeta meta;
            // An owned id that the avatars table does not know gets no tile.
            if (!table->TryGet(id, meta)) continue;
            Tile* tile = avatarButtonFactory();
            if (!tile) continue;
            // Only owned special avatars can carry the new badge; numbered and social tiles pass
            // false.
            tile->Init(app, *cache, player->items.newAvatars.Contains(id), std::nullopt, meta, false);
            Core::App* owner = &app;
            Platform::ObjectSubscriptions::Bind(*tile, tile->onClick.Subscribe([owner, id] {
                Core::Commands::Main::SetAvatarCommand::SelectAvatarIdByUser(*owner, id);
            }));
            tiles.emplace_back(tile);
        }
    }

    void UpdateSocialAvatar() {
        auto* cache = app.selfAvatarCache();
        const bool source = Core::Managers::Platform::hasUserAvatar || View::Screen::SocialLoginHooks::Installed().Connected();
        // A source alone is not enough: the tile also needs a cache and an actual social picture.
        const bool available = cache && source && app.playerInfoManager && app.playerInfoManager->GetSocialAvatar();
        Tile* live = LiveSocialTile();
        if (available) {
            if (!live) {
                live = avatarButtonFactory();
                if (!live) return;
                Core::App* owner = &app;
                // Bound only when the tile is created, because Init below runs on every update and
                // would otherwise add a second command per tap.
                Platform::ObjectSubscriptions::Bind(*live, live->onClick.Subscribe([owner] {
                    Core::Commands::Main::SetAvatarCommand::SelectSocialAvatarByUser(*owner);
                }));
                // Puts the tile first on screen even when it is made after the others; in the list
                // it is appended at the end.
                live->transform().SetAsFirstSibling();
                tiles.emplace_back(live);
                social = live;
            }
            // Also run on an existing tile, to load the current picture and refresh its mark.
            live->Init(app, *cache, false, std::nullopt, std::nullopt, true);
        } else if (live) {
            // The reference leaves the list before the object is destroyed, so UpdateSelection no
            // longer reaches it; references already dead are removed in the same pass.
            std::erase_if(tiles, [](const Platform::Ref<Tile>& tile) { return !tile || tile->isSocialAvatar(); });
            Platform::GameObject::Destroy(&live->gameObject());
            social = nullptr;
        } else {
            social = nullptr;
        }
    }

    void UpdateSelection() {
        for (auto& tile : tiles)
            if (auto* shown = tile.Get()) shown->UpdateActive();
    }

private:
    // A social tile the owner destroyed counts as absent.
    Tile* LiveSocialTile() const {
        Tile* tile = social.Get();
        return tile && !tile->gameObject().IsPendingDestroy() ? tile : nullptr;
    }

    Core::App& app;
    Factory avatarButtonFactory;
    std::vector<Platform::Ref<Tile>> tiles;
    Platform::Ref<Tile> social;
};

}  // namespace View::Components

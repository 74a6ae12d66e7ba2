/*
 * Fills a tile with one of three kinds of avatar and works out whether the player wears it. Init
 * stores the tile's identity, starts loading the picture, binds the tap once and then calls the
 * subclass hooks for the marks. UpdateActive compares the stored identity with the player's social
 * record and can be called again whenever that record changes.
 */
#include "ui/screens/avatar/BaseAvatarButton.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/playerinfo/AvatarCache.h"
#include "services/playerinfo/PlayerInfoManager.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/screens/avatar/AvatarImageView.h"

namespace View::Components {

using Core::AppModule::PlayerInfos::PlayerInfoManager;

void BaseAvatarButton::Init(Core::App& owner, Core::AppModule::PlayerInfos::AvatarCache& cache, bool isNewAvatar,
                            std::optional<int32_t> avatarEmbedded,
                            std::optional<Model::GameData::Avatars::AvatarMeta> avatarMeta, bool isSocialAvatar) {
    app = &owner;
    // Stored before UpdateActive runs below, as these three values are what it compares.
    embedded = avatarEmbedded;
    meta = std::move(avatarMeta);
    socialAvatar = isSocialAvatar;

    std::shared_ptr<Model::GameData::Avatars::AvatarPic> picture;
    if (socialAvatar) {
        if (app->playerInfoManager) picture = app->playerInfoManager->GetSocialAvatar();
    } else if (meta) {
        picture = PlayerInfoManager::GetAvatarPic(meta->id);
    } else {
        // The social flag wins over the meta, and the meta over the number; a tile with none of
        // them shows portrait 1.
        picture = PlayerInfoManager::GetAvatarPic(embedded.value_or(1));
    }
    if (auto* text = btnText.Get()) text->SetText(Core::Nls::TextId::WardrobeScreen_putOn.GetText());

    // The view is kept across repeated Init calls, so a new picture goes through the same view and
    // ends its running fade.
    if (!view) view = std::make_shared<AvatarImageView>(avatar.Get());
    if (picture) cache.LoadAvatarTo(view, picture).Forget(Platform::CancelReport::ignore);
    // Init runs again on the social tile; its tap stays bound once.
    if (auto* button = btn.Get(); button && !clickBound) {
        clickBound = true;
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { onClick.Invoke(); }));
    }
    ShowNewAvatarPane(isNewAvatar);
    UpdateActive();
}

void BaseAvatarButton::UpdateActive() {
    const Model::Players::Player* player = app ? app->player() : nullptr;
    // Without a player neither the flag nor the mark changes.
    if (!player) return;
    const auto& social = player->social;
    if (social.useSocialAvatar || socialAvatar) {
        active = social.useSocialAvatar && socialAvatar;
    } else {
        // An empty id is no id, as for the picture the player is shown.
        const bool hasId = social.avatarId && !social.avatarId->empty();
        // Id and number must both match. For a player with number 3 and no id, tile 3 without a
        // meta is active. Once an id is set, hasId is true while that tile has no meta, so it is
        // no longer active.
        const bool sameId = hasId == meta.has_value() && (!hasId || *social.avatarId == meta->id);
        active = social.avatarEmbedded == embedded && sameId;
    }
    UpdateActive0(active);
}

void BaseAvatarButton::Register(Platform::ComponentRegistry& registry) {
    registry.AddAbstract<BaseAvatarButton>("BaseAvatarButton")
        .Field("avatar", &BaseAvatarButton::avatar)
        .Field("btn", &BaseAvatarButton::btn)
        .Field("btnText", &BaseAvatarButton::btnText);
}

}  // namespace View::Components

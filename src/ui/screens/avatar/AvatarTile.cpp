/*
 * Supplies the two marks that BaseAvatarButton leaves to its tile types; the base calls both hooks
 * at the end of Init and the selection hook again on each UpdateActive.
 */
#include "ui/screens/avatar/AvatarTile.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"

namespace View::Components {

void AvatarTile::ShowNewAvatarPane(bool isNewAvatar) {
    if (auto* mark = newMark.Get()) mark->SetActive(isNewAvatar);
}

void AvatarTile::UpdateActive0(bool active) {
    if (auto* mark = selectedMark.Get()) mark->SetActive(active);
}

void AvatarTile::Register(Platform::ComponentRegistry& registry) {
    // The picture, button and label fields come from the base type's registration, so only the
    // marks are listed here.
    registry.Add<AvatarTile>("AvatarTile")
        .Extends<BaseAvatarButton>()
        .Field("selectedMark", &AvatarTile::selectedMark)
        .Field("newMark", &AvatarTile::newMark);
}

}  // namespace View::Components

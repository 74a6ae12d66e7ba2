/*
 * Fills a cloud made from a template with an item's sprites, then hands the whole object to
 * CloudAnims, which plays it and destroys it. The reference that Show returns is therefore good
 * only while the cloud lives.
 */
#include "scene/ui/clouds/NeedItemCloud.h"

#include "platform/scene/GameObject.h"
#include "scene/SceneTemplates.h"
#include "scene/ui/ItemIcons.h"
#include "scene/ui/clouds/CloudAnims.h"

namespace View::SceneUI::Clouds {

NeedItemCloud& NeedItemCloud::Show(Platform::Transform& container, const Model::Game::Game* game,
                                   Model::Director::ItemId item) {
    auto& cloud = World::Hotel::SceneTemplates::Create<NeedItemCloud>(templatePath, &container);
    cloud.AnimateAndDestroy(game, item);
    return cloud;
}

void NeedItemCloud::AnimateAndDestroy(const Model::Game::Game* game, Model::Director::ItemId item) {
    itemId = item;
    // Without an itemContainer the sprites go straight under the cloud's own transform.
    Platform::Transform& parent = itemContainer ? *itemContainer : transform();
    ItemIcons::Clear(parent);
    ItemIcons::CloneSpritesTo(parent, game, item, true);
    CloudAnims::AnimateAndDestroy(gameObject());
}

}  // namespace View::SceneUI::Clouds

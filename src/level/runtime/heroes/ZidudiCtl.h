#pragma once
// The level side of Zidudi, the receptionist: her walks, her working animation,
// her clouds and her registration pose.

#include <optional>

#include "common/ItemId.h"
#include "level/runtime/heroes/HeroCtl.h"
#include "scene/characters/HeroObj.h"

namespace Model::Game {

class ZidudiCtl final : public HeroCtl {
public:
    ZidudiCtl(Game& game, World::Hotel::Characters::ZidudiObj& view) : HeroCtl(game, view), obj(view) {}

    Platform::Ref<World::Hotel::Characters::ZidudiObj> obj;

    // To the desk's check-in point, facing the desk.
    void MoveToInitialPoint();
    void EndGame();
    // With a time the working animation and its countdown; without, they stop.
    void SetSomethingMakingAnim(std::optional<float> time);
    void PlayNeedItemCloudAnim(Model::Director::ItemId itemId) { obj->ShowCloud("needItem", itemId); }
    void PlayNoRoomCloudAnim() { obj->ShowCloud("noRoom"); }
    void PlayRegistrationAnim(bool value) { obj->SetRegistration(value); }
    Platform::Task<void> PlayShowStartAnim() { return PlayEndAnim("showStart", 1.0f); }
};

}  // namespace Model::Game

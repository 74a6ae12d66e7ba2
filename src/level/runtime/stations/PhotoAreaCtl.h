#pragma once
// The photo area: Zidudi photographs the guest at the head of its queue, who pays
// by its timer's state and leaves happy.

#include "level/planning/model/guests/QueueOrderType.h"
#include "level/runtime/stations/HeroEntityCtl.h"
#include "platform/scene/Ref.h"
#include "scene/entities/CameraEntityObj.h"

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game::Entities {

class PhotoAreaCtl final : public ZidudiEntityCtl {
public:
    // The view may be missing (a scene without it shows nothing).
    PhotoAreaCtl(Game& game, Model::Director::EntityId entityId, World::Hotel::Entities::CameraEntityObj* view);

    Platform::Ref<World::Hotel::Entities::CameraEntityObj> cameraObj;

    Model::Director::QueueOrderType QueueOrderType() const;
    float interactTime() const override { return photoTime; }
    EntityPreInteractResult PreInteract() override;
    // Serves whoever waits at the head when the photo is taken, if anyone.
    void PostInteract() override;
    // The guest at the head of the photo queue when it waits for its photo.
    Guest::GuestCtl* WaitingGuest() const;

private:
    float photoTime;
};

}  // namespace Model::Game::Entities

#include "scene/transport/TransportComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "scene/SceneTemplates.h"
#include "scene/SceneEnumField.h"
#include "scene/transport/CarWithDriverObj.h"

namespace World::Hotel::Transport {

void RegisterTransportComponents(Platform::ComponentRegistry& registry) {
    registry.Add<CarObj>("CarObj")
        .Field("animator", &CarObj::animator)
        .Field("wheels", &CarObj::wheels)
        .Field("wheelRotateSpeed", &CarObj::wheelRotateSpeed)
        .Field("dir", &CarObj::dir);
    registry.Add<CarWithDriverObj>("CarWithDriverObj")
        .Extends<CarObj>()
        .Field("flipScaleObj", &CarWithDriverObj::flipScaleObj);
}

// The scene's template registry holds the cars' kinds with every other kind of the
// hotel scenes; registering them here on their own would register them twice once
// another scene piece is made from a template.
Platform::ComponentRegistry& CarTemplateRegistry() { return World::Hotel::SceneTemplates::registry(); }

}  // namespace World::Hotel::Transport

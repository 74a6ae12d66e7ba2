#include "scene/transport/TransportComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "scene/SceneEnumField.h"
#include "scene/SceneTemplates.h"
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

// The hotel scene's whole set, the cars' among them: registering the cars alone first
// would have the scene pieces' templates register them a second time.
Platform::ComponentRegistry& CarTemplateRegistry() { return World::Hotel::SceneTemplates::registry(); }

}  // namespace World::Hotel::Transport

#include "scene/transport/TransportComponents.h"

#include "platform/animation/AnimationComponents.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UITemplates.h"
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

Platform::ComponentRegistry& CarTemplateRegistry() {
    auto& registry = Platform::UITemplates::registry();
    if (!registry.Find("Animator")) Platform::RegisterAnimationComponents(registry);
    if (!registry.Find("CarObj")) RegisterTransportComponents(registry);
    return registry;
}

}  // namespace World::Hotel::Transport

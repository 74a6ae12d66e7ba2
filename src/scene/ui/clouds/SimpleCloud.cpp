/*
 * Makes a cloud from one of three templates and plays it for the default time of CloudAnims. The
 * public creators differ only in the path they pass to Animate. The cloud destroys its own object
 * at the end, so the returned reference must not be used after that.
 */
#include "scene/ui/clouds/SimpleCloud.h"

#include "scene/SceneTemplates.h"
#include "scene/ui/clouds/CloudAnims.h"

namespace View::SceneUI::Clouds {

SimpleCloud& SimpleCloud::Animate(const char* path, Platform::Transform& container) {
    auto& cloud = World::Hotel::SceneTemplates::Create<SimpleCloud>(path, &container);
    cloud.AnimateAndDestroy();
    return cloud;
}

SimpleCloud& SimpleCloud::AnimateNoRoomCloud(Platform::Transform& container) { return Animate(noRoomTemplate, container); }

SimpleCloud& SimpleCloud::AnimateBusyHandsCloud(Platform::Transform& container) {
    return Animate(busyHandsTemplate, container);
}

SimpleCloud& SimpleCloud::AnimateGearsCloud(Platform::Transform& container) { return Animate(gearsTemplate, container); }

void SimpleCloud::AnimateAndDestroy() { CloudAnims::AnimateAndDestroy(gameObject()); }

}  // namespace View::SceneUI::Clouds

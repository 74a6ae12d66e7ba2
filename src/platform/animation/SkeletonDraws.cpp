/*
 * Copies the caller's base item for each slot that yields a quad, fills in corners, path, colour
 * and image, and appends it, leaving what out already holds in place.
 */
#include "platform/animation/SkeletonDraws.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ScenePath.h"

namespace Platform {

void AppendSkeletonDraws(const Skeleton& skeleton, const Transform& transform, const DrawItem& base,
                         const Texture* pageTexture, std::vector<DrawItem>& out) {
    const SkeletonData& data = skeleton.data();
    float z = transform.position().z;
    const DrawPath path = base.path.empty() ? DrawPath(ScenePath(transform)) : base.path;
    for (size_t i = 0; i < skeleton.slots().size(); ++i) {
        auto quad = skeleton.SlotQuad(int(i));
        // Has to come before the attachment is dereferenced below.
        if (!quad) continue;
        const Slot& slot = skeleton.slots()[i];
        const RegionAttachment& a = *slot.attachment;
        DrawItem item = base;
        for (size_t k = 0; k < 4; ++k) {
            Vector3 world = transform.TransformPoint(Vector3{(*quad)[k].x, (*quad)[k].y, 0});
            item.corners[k] = {world.x, world.y};
        }
        // Corners keep only x and y; the quads all share the object's own depth.
        item.z = z;
        item.path = path;
        // With skeleton and slot alpha at 0.5 and the attachment at 1, the item gets 0.25.
        item.color = {skeleton.color.r * slot.color.r * a.color.r, skeleton.color.g * slot.color.g * a.color.g,
                      skeleton.color.b * slot.color.b * a.color.b, skeleton.color.a * slot.color.a * a.color.a};
        if (pageTexture) {
            item.texture = pageTexture;
            // A region the data lacks leaves the uv of the base item.
            if (const SkeletonRegion* r = data.FindRegion(a.region)) item.uv = data.RegionUv(*r);
        } else {
            item.sprite = data.RegionSpriteKey(a.region);
        }
        out.push_back(std::move(item));
    }
}

}  // namespace Platform

#pragma once
// Keeps a drawn part of a figure at the depth of the figure's feet: its world z is the
// world y of `floor` (the figure's root, on the floor) plus `offset`, so figures further
// up the floor are drawn behind those in front, and a figure's parts keep their order
// (a smaller offset is drawn over a larger one) whichever way the figure faces.
// Only the renderer reads the depth: while drawn looks are not updated
// (Platform::DrawnLooks) it is left as it stands and the frames do not call it.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace World::Hotel::Characters {

class FloorDepth : public Platform::Component {
public:
    // The object whose position is on the floor; the own object's when none is set.
    Platform::Ref<Platform::Transform> floor;
    float offset = 0;

    void Apply();

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace World::Hotel::Characters

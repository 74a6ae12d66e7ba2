#pragma once
// Whether the work whose only reader is the renderer is done: a figure's parts kept at
// the depth of its feet, a piece placed on a skeleton's bone, a patience ring's look
// written to its material, a picture placed by its sprite's size (so the sprite sheet is
// not read for it). On by default. A process that draws nothing turns it off
// before it builds its scene (beside the canvases' Canvas::SetUpdateEachFrame): the
// components that do such work then leave their frames' walk. Turned off, they leave
// at their next frame; turned back on, each does its work again from its next enable.

namespace Platform {

class DrawnLooks {
public:
    static void SetUpdated(bool on) { updatedFlag = on; }
    static bool updated() { return updatedFlag; }

private:
    static inline bool updatedFlag = true;
};

}  // namespace Platform

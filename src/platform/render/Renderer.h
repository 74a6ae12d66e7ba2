#pragma once
// The base of every scene component that draws (sprites, skeletons, particles, texts).
// Once a frame the render phase asks every enabled renderer of an active object, in
// scene order, for its quads, sorts them (DrawsBefore, stable) and hands the list to
// the backend.

#include <vector>

#include "platform/render/DrawItem.h"
#include "platform/scene/Component.h"

namespace Platform {

class Renderer : public Component {
public:
    // The sorting layer and the order within it that this renderer's quads take.
    int sortingLayer = 0;
    int sortingOrder = 0;

    // Appends the quads this renderer draws this frame (none when there is nothing to
    // show). Called only while the renderer is enabled and its object active.
    virtual void CollectDraws(std::vector<DrawItem>& out) const = 0;

protected:
    Renderer() = default;
};

}  // namespace Platform

#pragma once
// The base of what an interface draws (images, texts): a colour, whether the pointer
// can hit it, and the quads it makes in its rectangle. The quads take the sorting of
// the canvas they belong to, the alpha of the canvas groups above, the clipping of
// the rect masks above and the greyscale effect on the object or its parents; within
// a canvas they draw in hierarchy order.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Renderer.h"

namespace Platform {

class Canvas;
class RectTransform;

class Graphic : public Renderer {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The canvas that draws it (the nearest enabled one above it), or null.
    Canvas* canvas() const;
    // The world rectangle the rect masks above leave visible; none without masks.
    std::optional<Rect> ClipRect() const;

    // Whether a world point hits it: inside its rectangle and inside its masks.
    bool HitsWorldPoint(Vector2 world) const;

    // The size it would like for its content (a text's measured size, an image's
    // sprite size); -1 for none on that axis.
    virtual float PreferredWidth() const { return -1; }
    virtual float PreferredHeight() const { return -1; }

    void CollectDraws(std::vector<DrawItem>& out) const final;

protected:
    Graphic() = default;

    // Appends quads with corners in the rectangle's local space (the pivot at 0, 0);
    // the base turns them into world quads with the canvas's sorting.
    virtual void BuildQuads(std::vector<DrawItem>& out) const = 0;

private:
    struct Ancestor {
        const Component* component;
        const RectTransform* rect;  // of its object
        bool own;                   // on this graphic's object
        enum class Kind { canvas, group, mask, greyscale } kind;
    };
    static std::optional<Ancestor::Kind> KindOf(const Component& component);
    void RefreshAncestry() const;
    // The sorting layer and order of the quads.
    std::pair<int, int> Sorting(const Canvas* owner) const;

    mutable std::vector<Ancestor> ancestry;
    mutable std::vector<const Canvas*> canvasChain;  // the first canvas of each object, upwards
    mutable std::size_t ancestryKey = 0;
    mutable bool ancestryKnown = false;
    mutable DrawPath cachedPath;
};

// The world box of four corners.
Rect BoundsOfCorners(const Vector3 (&corners)[4]);

}  // namespace Platform

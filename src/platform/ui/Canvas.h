#pragma once
// The root of an interface: everything drawn by the graphics below it belongs to it.
// A screen-space canvas covers the screen (its rectangle is the screen's size divided
// by its scale factor, placed over what the main camera shows) and draws over the
// world; a world-space canvas is a rectangle in the scene like any sprite. A nested
// canvas that overrides sorting draws its subtree at its own order; otherwise a
// subtree draws with its root canvas, in hierarchy order.

#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasSortOrder.h"

namespace Platform {

class RectTransform;

enum class CanvasRenderMode { screenSpace, worldSpace };

class Canvas : public Component {
public:
    // The sorting layer of screen-space canvases: above every layer of the world.
    static constexpr int screenSpaceLayer = 1000;

    CanvasRenderMode renderMode = CanvasRenderMode::screenSpace;
    bool overrideSorting = false;
    int sortingOrder = 0;
    int sortingLayer = 0;  // world space only
    // Canvas units per screen pixel are 1 / scaleFactor (a CanvasScaler sets it).
    float scaleFactor = 1;

    void SetSortOrder(CanvasSortOrder order) {
        overrideSorting = true;
        sortingOrder = int(order);
    }

    bool isRootCanvas() const;
    // The root canvas of this one (itself for a root).
    Canvas& rootCanvas();
    // The layer and order its graphics draw with.
    int renderLayer() const;
    int renderOrder() const;

    // Places the screen-space root canvases over the screen, runs the pending layout
    // rebuilds and the scalers of every canvas. Done every frame before drawing.
    static void ForceUpdateCanvases();
    // On by default. A process that draws nothing (a headless tool timing whole plays)
    // turns the update of every frame off: the frames then lay nothing out (the marks of
    // objects gone are dropped); ForceUpdateCanvases still does the whole work.
    static void SetUpdateEachFrame(bool on);
    // The enabled canvases of active objects, in the order they were enabled.
    static std::vector<Canvas*> All();

    // A screen point (pixels, y up) in the world, as the interface sees it.
    static Vector2 ScreenToWorld(Vector2 screen);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceOnScreen();
};

}  // namespace Platform

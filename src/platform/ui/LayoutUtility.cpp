/*
 * Resolves a rectangle's layout sizes from the components on its object, treating a disabled one
 * as absent. An element's value counts from zero up; a negative one means unset and passes the
 * question on to the group. The preferred size builds on the minimum, and it alone also asks the
 * graphic.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"

namespace Platform::LayoutUtility {
namespace {

const LayoutElement* ElementOf(const RectTransform& rect) {
    auto* element = rect.gameObject().GetComponent<LayoutElement>();
    return element && element->enabled() ? element : nullptr;
}

const LayoutGroup* GroupOf(const RectTransform& rect) {
    auto* group = rect.gameObject().GetComponent<LayoutGroup>();
    return group && group->enabled() ? group : nullptr;
}

const Graphic* GraphicOf(const RectTransform& rect) {
    auto* graphic = rect.gameObject().GetComponent<Graphic>();
    return graphic && graphic->enabled() ? graphic : nullptr;
}

}  // namespace

bool IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* element = ElementOf(rect);
    return element && element->ignoreLayout;
}

// Zero is a set value: a minWidth of 0 hides a group total of 120, while -1 lets the 120 through.
float GetMinSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->minWidth : e->minHeight;
        if (v >= 0) return v;
    }
    if (const LayoutGroup* g = GroupOf(rect)) return g->totalMinSize(axis);
    return 0;
}

// With a minimum of 50, a preferredWidth of 30 gives 50. Left unset, a group total of 80 and a
// graphic width of 120 give 120.
float GetPreferredSize(const RectTransform& rect, int axis) {
    float min = GetMinSize(rect, axis);
    if (const LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (v >= 0) return std::max(min, v);
    }
    float preferred = 0;
    if (const LayoutGroup* g = GroupOf(rect)) preferred = g->totalPreferredSize(axis);
    if (const Graphic* graphic = GraphicOf(rect))
        preferred = std::max(preferred, axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight());
    return std::max(min, preferred);
}

// Unlike the preferred size, this is not raised to the minimum.
float GetFlexibleSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0) return v;
    }
    if (const LayoutGroup* g = GroupOf(rect)) return g->totalFlexibleSize(axis);
    return 0;
}

}  // namespace Platform::LayoutUtility

#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/ScenePath.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Greyscale.h"
#include "platform/ui/RectMask.h"

namespace Platform {

Rect BoundsOfCorners(const Vector3 (&corners)[4]) {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

RectTransform& Graphic::rectTransform() const { return dynamic_cast<RectTransform&>(transform()); }

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

std::optional<Rect> Graphic::ClipRect() const {
    std::optional<Rect> clip;
    // The masks of the parents clip; a mask's own graphic is not clipped by itself.
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        auto* mask = t->gameObject().GetComponent<RectMask>();
        auto* rect = dynamic_cast<const RectTransform*>(t);
        if (!mask || !mask->enabled() || !rect) continue;
        Vector3 corners[4];
        rect->GetWorldCorners(corners);
        Rect r = BoundsOfCorners(corners);
        if (clip) {
            float x0 = std::max(clip->xMin(), r.xMin()), y0 = std::max(clip->yMin(), r.yMin());
            float x1 = std::min(clip->xMax(), r.xMax()), y1 = std::min(clip->yMax(), r.yMax());
            r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        clip = r;
    }
    return clip;
}

bool Graphic::HitsWorldPoint(Vector2 world) const {
    auto* rect = dynamic_cast<const RectTransform*>(&transform());
    if (!rect || !rect->ContainsWorldPoint(world)) return false;
    auto clip = ClipRect();
    return !clip || (world.x >= clip->xMin() && world.x <= clip->xMax() && world.y >= clip->yMin() &&
                     world.y <= clip->yMax());
}

void Graphic::CollectDraws(std::vector<DrawItem>& out) const {
    if (!dynamic_cast<const RectTransform*>(&transform())) return;
    if (auto* mask = GetComponent<RectMask>(); mask && mask->enabled() && !mask->showMaskGraphic) return;
    const Canvas* owner = canvas();
    const auto group = CanvasGroup::EffectOn(gameObject());
    if (group.alpha <= 0) return;
    const std::size_t first = out.size();
    BuildQuads(out);
    if (out.size() == first) return;
    const auto clip = ClipRect();
    if (clip && (clip->width <= 0 || clip->height <= 0)) {
        out.resize(first);
        return;
    }
    const float grey = Greyscale::FactorOn(gameObject());
    const int layer = owner ? owner->renderLayer() : sortingLayer;
    const int order = owner ? owner->renderOrder() : sortingOrder;
    const Transform& t = transform();
    std::string path = ScenePath(gameObject());
    for (std::size_t i = first; i < out.size(); ++i) {
        DrawItem& item = out[i];
        for (auto& corner : item.corners) corner = t.TransformPoint({corner.x, corner.y, 0}).xy();
        item.color.a *= group.alpha;
        item.sortingLayer = layer;
        item.sortingOrder = order;
        item.z = 0;
        item.clip = clip;
        item.greyscale = grey;
        item.path = path;
    }
}

}  // namespace Platform

#include "platform/ui/Graphic.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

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

RectTransform& Graphic::rectTransform() const {
    Transform& t = transform();
    if (!t.isRect()) throw std::bad_cast();
    return static_cast<RectTransform&>(t);
}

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

// A component's kind is its type's: the casts are made once for each type, as those of
// every component above every graphic of a popup built in one frame add up to a good
// part of its first frame. By the address of the type's record, not its name's hash: a
// type with two records (one from a shared library) is only cast once more.
std::optional<Graphic::Ancestor::Kind> Graphic::KindOf(const Component& component) {
    static std::unordered_map<const std::type_info*, std::optional<Ancestor::Kind>> kinds;
    auto [at, added] = kinds.try_emplace(&typeid(component));
    if (!added) return at->second;
    if (dynamic_cast<const Canvas*>(&component)) at->second = Ancestor::Kind::canvas;
    else if (dynamic_cast<const CanvasGroup*>(&component)) at->second = Ancestor::Kind::group;
    else if (dynamic_cast<const RectMask*>(&component)) at->second = Ancestor::Kind::mask;
    else if (dynamic_cast<const Greyscale*>(&component)) at->second = Ancestor::Kind::greyscale;
    return at->second;
}

void Graphic::RefreshAncestry() const {
    // The interface components above (and on) this object, found again only when an
    // object of the chain or its list of components changed.
    std::size_t key = 0;
    for (const Transform* t = &transform(); t; t = t->parent())
        key = key * 1000003u + std::hash<const void*>{}(t) + t->gameObject().Components().size() * 131 +
              t->gameObject().name().size();
    if (key == ancestryKey && ancestryKnown) return;
    ancestryKey = key;
    ancestryKnown = true;
    ancestry.clear();
    canvasChain.clear();
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const auto* rect = t->isRect() ? static_cast<const RectTransform*>(t) : nullptr;
        bool hasCanvas = false;
        for (const auto& c : t->gameObject().Components()) {
            const Component* component = c.get();
            auto kind = KindOf(*component);
            if (!kind) continue;
            ancestry.push_back({component, rect, t == &transform(), *kind});
            hasCanvas = hasCanvas || *kind == Ancestor::Kind::canvas;
        }
        if (hasCanvas)
            if (auto* c = t->gameObject().GetComponent<Canvas>()) canvasChain.push_back(c);
    }
    cachedPath = ScenePath(gameObject());
}

std::pair<int, int> Graphic::Sorting(const Canvas* owner) const {
    if (!owner) return {sortingLayer, sortingOrder};
    // Canvas::renderLayer and renderOrder, walking the canvases found above instead of
    // searching the parents again.
    auto at = std::find(canvasChain.begin(), canvasChain.end(), owner);
    if (at == canvasChain.end()) return {owner->renderLayer(), owner->renderOrder()};
    const Canvas* root = canvasChain.back();
    const int layer = root->renderMode == CanvasRenderMode::screenSpace ? Canvas::screenSpaceLayer : root->sortingLayer;
    while (!(*at)->overrideSorting && at + 1 != canvasChain.end()) ++at;
    return {layer, (*at)->sortingOrder};
}

void Graphic::CollectDraws(std::vector<DrawItem>& out) const {
    if (!transform().isRect()) return;
    const auto* rect = static_cast<const RectTransform*>(&transform());
    RefreshAncestry();
    // The canvas, the groups' alpha, the masks and the greyscale from the objects above.
    const Canvas* owner = nullptr;
    float alpha = 1, grey = 0;
    bool groupsDone = false;
    std::optional<Rect> clip;
    for (const Ancestor& a : ancestry) {
        if (!a.component->enabled()) continue;
        switch (a.kind) {
            case Ancestor::Kind::canvas:
                if (!owner) owner = static_cast<const Canvas*>(a.component);
                break;
            case Ancestor::Kind::group: {
                if (groupsDone) break;
                auto* group = static_cast<const CanvasGroup*>(a.component);
                alpha *= group->alpha;
                groupsDone = group->ignoreParentGroups;
                break;
            }
            case Ancestor::Kind::mask: {
                if (a.own) {
                    if (!static_cast<const RectMask*>(a.component)->showMaskGraphic) return;
                    break;
                }
                if (!a.rect) break;
                Vector3 corners[4];
                a.rect->GetWorldCorners(corners);
                Rect r = BoundsOfCorners(corners);
                if (clip) {
                    float x0 = std::max(clip->xMin(), r.xMin()), y0 = std::max(clip->yMin(), r.yMin());
                    float x1 = std::min(clip->xMax(), r.xMax()), y1 = std::min(clip->yMax(), r.yMax());
                    r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
                }
                clip = r;
                break;
            }
            case Ancestor::Kind::greyscale:
                grey = std::max(grey, std::clamp(static_cast<const Greyscale*>(a.component)->factor, 0.0f, 1.0f));
                break;
        }
    }
    if (alpha <= 0) return;
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    const std::size_t first = out.size();
    BuildQuads(out);
    if (out.size() == first) return;
    const auto [layer, order] = Sorting(owner);
    // Local points map to the world by one affine map: its origin and two axes.
    const Vector2 origin = rect->TransformPoint({0, 0, 0}).xy();
    const Vector2 ex = rect->TransformPoint({1, 0, 0}).xy() - origin;
    const Vector2 ey = rect->TransformPoint({0, 1, 0}).xy() - origin;
    for (std::size_t i = first; i < out.size(); ++i) {
        DrawItem& item = out[i];
        for (auto& corner : item.corners) corner = origin + ex * corner.x + ey * corner.y;
        item.color.a *= alpha;
        item.sortingLayer = layer;
        item.sortingOrder = order;
        item.z = 0;
        item.clip = clip;
        item.greyscale = grey;
        item.path = cachedPath;
    }
}

}  // namespace Platform

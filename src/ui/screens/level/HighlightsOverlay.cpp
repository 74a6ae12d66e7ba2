/*
 * Frames marked elements by measuring them in world space, converting the box to the local space
 * of the frames layer and placing copies of hidden patterns there. Init hides the patterns,
 * AddElement makes the copies and records them, and Clear destroys them. The two fades only change
 * the group's alpha, so frames stay until Clear is called.
 */
#include "ui/screens/level/HighlightsOverlay.h"

#include <algorithm>

#include "foundation/engine/TweenKeeper.h"
#include "platform/math/Bounds.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace View::Components {
namespace {

constexpr float framePadding = 16;
constexpr float pointerGap = 12;

// Makes a fresh object under the parent instead of cloning the pattern, so the copy does not
// inherit its hidden state. With both anchors at one point the size delta is the plain size, which
// AddElement relies on when it resizes a frame. The copy ignores raycasts so that it takes no
// taps.
Platform::RectTransform& CopyImage(const Platform::Image& pattern, Platform::RectTransform& parent) {
    auto* object = Platform::GameObject::Create(pattern.gameObject().name(), &parent, Platform::TransformKind::rect);
    auto& rect = static_cast<Platform::RectTransform&>(object->transform());
    const auto& from = static_cast<const Platform::RectTransform&>(pattern.transform());
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot(from.pivot());
    rect.SetSizeDelta(from.sizeDelta());
    auto* image = object->AddComponent<Platform::Image>();
    image->sprite = pattern.sprite;
    image->type = pattern.type;
    image->border = pattern.border;
    image->preserveAspect = pattern.preserveAspect;
    image->color = pattern.color;
    image->raycastTarget = false;
    return rect;
}

struct WorldBox {
    Platform::Vector3 low, high;
};

// Where the element is drawn, in world units: a screen element's rectangle, or what a
// scene object (a guest's ring, a station's) draws with its sprites. A screen-space
// canvas lies over what the main camera shows, so both map onto the layer alike.
WorldBox BoxOf(const HighlightElementId& element) {
    if (const auto* rect = dynamic_cast<const Platform::RectTransform*>(&element.transform())) {
        Platform::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return {corners[0], corners[2]};
    }
    const Platform::Vector3 at = element.transform().position();
    WorldBox box{at, at};
    // The first sprite replaces the starting point, so the object's own position does not stretch
    // the box. Sprites spanning x 1 to 3 and 2 to 5 give 1 to 5. Without sprites the box stays a
    // point and the frame is padding alone, 16 by 16.
    bool first = true;
    for (const auto* sprite : element.gameObject().GetComponentsInChildren<Platform::SpriteRenderer>()) {
        const Platform::Bounds drawn = sprite->bounds();
        const Platform::Vector3 low = drawn.min(), high = drawn.max();
        if (first) {
            box = {low, high};
            first = false;
            continue;
        }
        box.low = {std::min(box.low.x, low.x), std::min(box.low.y, low.y), std::min(box.low.z, low.z)};
        box.high = {std::max(box.high.x, high.x), std::max(box.high.y, high.y), std::max(box.high.z, high.z)};
    }
    return box;
}

}  // namespace

void SimpleHighlightsOverlay::Init(int sortingOrder) {
    if (auto* canvas = gameObject().GetComponent<Platform::Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = sortingOrder;
    }
    if (framePattern) framePattern->gameObject().SetActive(false);
    if (pointerPattern) pointerPattern->gameObject().SetActive(false);
}

void SimpleHighlightsOverlay::Clear() {
    for (auto& object : made)
        if (object) Platform::GameObject::Destroy(object.Get());
    made.clear();
    shown.clear();
}

// Measures the element once, at the call; a frame does not follow an element that moves later.
// Adding the same id again before Clear draws another frame.
bool SimpleHighlightsOverlay::AddElement(HighlightElemId id, bool showPointer) {
    HighlightElementId* element = HighlightElementId::GetElementOnScreen(id);
    if (!element || !frames || !framePattern) return false;
    const WorldBox box = BoxOf(*element);
    const Platform::Vector3 low = frames->InverseTransformPoint(box.low);
    const Platform::Vector3 high = frames->InverseTransformPoint(box.high);
    // The padding is for both sides together: an element of 100 by 40 gets a frame of 116 by 56.
    const Platform::Vector2 size{std::abs(high.x - low.x) + framePadding, std::abs(high.y - low.y) + framePadding};
    const Platform::Vector2 centre{(low.x + high.x) / 2, (low.y + high.y) / 2};

    Platform::RectTransform& frame = CopyImage(*framePattern, *frames);
    frame.SetSizeDelta(size);
    frame.SetAnchoredPosition(centre);
    made.emplace_back(&frame.gameObject());
    shown.push_back(id);
    if (showPointer && pointerPattern) {
        // With a frame 56 high centred at y 0 and a pointer 20 high, the pointer goes to -28 - 12
        // - 10 = -50.
        Platform::RectTransform& pointer = CopyImage(*pointerPattern, *frames);
        // Under the element, pointing up at it.
        pointer.SetAnchoredPosition({centre.x, centre.y - size.y / 2 - pointerGap - pointer.sizeDelta().y / 2});
        // Recorded beside the frame so that Clear destroys both.
        made.emplace_back(&pointer.gameObject());
    }
    return true;
}

Platform::Sequence SimpleHighlightsOverlay::ShowAnim() {
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(*this);
    if (auto* group = selfGroup.Get()) {
        // Set at once, not by the tween, so the layer is already invisible when the fade begins.
        // Without a group the sequence comes back empty.
        group->alpha = 0;
        sequence.Append(Platform::TweenManager::Main().To<float>(
            [group]() { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, fadeSeconds));
    }
    return sequence;
}

Platform::Sequence SimpleHighlightsOverlay::HideAnim() {
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(*this);
    // Starts from the current alpha, so hiding during an unfinished show does not jump to full
    // first.
    if (auto* group = selfGroup.Get())
        sequence.Append(Platform::TweenManager::Main().To<float>(
            [group]() { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, fadeSeconds));
    return sequence;
}

}  // namespace View::Components

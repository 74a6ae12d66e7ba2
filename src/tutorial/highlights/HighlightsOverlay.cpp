/*
 * Keeps a list of highlighted elements with their boxes in the layer's own units and shows them
 * twice: as tap areas laid over them and as ellipses in the material. AddElement notes the wanted
 * id and registers the element if it is on screen; later enable and disable events add or drop it.
 * LateUpdate measures the boxes again, so the areas follow moving elements. An element's place in
 * the list decides which area it gets, and UpdateMaterial reads the areas, so they have to be
 * placed before it runs.
 */
#include "tutorial/highlights/HighlightsOverlay.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/core/log/Log.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEventHandler.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/camera/Camera.h"
#include "platform/math/Bounds.h"
#include "platform/render/DrawItem.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/tutorial/HighlightElementId.h"
#include "tutorial/highlights/HighlightArea.h"
#include "tutorial/highlights/ShadingImage.h"

namespace View::Components::TutorialKit {
namespace {

using Model::GameEvents::GameEventHandler;
using Model::GameEvents::Events::HighlightElementDisableEvent;
using Model::GameEvents::Events::HighlightElementEnableEvent;

constexpr const char* shaderName = "TutorialKit/DrawEllipse";
// The length of this array caps the ellipses that UpdateMaterial writes, whatever the number of
// areas.
constexpr const char* slotNames[] = {"_PosAndSize1", "_PosAndSize2"};

struct WorldBox {
    Platform::Vector3 low, high;
};

// Where a scene object is: its own box when it has one, else the box of what it draws
// (a guest's skeleton figure with its shadow, bag and order bubble sprites), or its
// position alone when it draws nothing.
WorldBox SceneBoxOf(const HighlightElementId& element) {
    const Platform::Vector3 at = element.transform().position();
    // Both sizes must be positive for the box to count. A box of 4 by 2 at (10, 5) gives (8, 4) to
    // (12, 6).
    if (element.box.x > 0 && element.box.y > 0) {
        const Platform::Vector3 half{element.box.x / 2, element.box.y / 2, 0};
        return {at - half, at + half};
    }
    WorldBox box{at, at};
    bool first = true;
    // The first drawn box replaces the starting point instead of joining it, so a position outside
    // the drawing does not stretch the result. Later ones widen it: 0 to 2 and 1 to 5 give 0 to 5.
    // Depth stays that of the first box.
    const auto add = [&](Platform::Vector3 low, Platform::Vector3 high) {
        if (first) {
            box = {low, high};
            first = false;
            return;
        }
        box.low = {std::min(box.low.x, low.x), std::min(box.low.y, low.y), box.low.z};
        box.high = {std::max(box.high.x, high.x), std::max(box.high.y, high.y), box.high.z};
    };
    for (const auto* sprite : element.gameObject().GetComponentsInChildren<Platform::SpriteRenderer>()) {
        const Platform::Bounds drawn = sprite->bounds();
        add(drawn.min(), drawn.max());
    }
    // A skeleton is drawn as quads, each shown only inside its clip when it has one (a
    // guest in the pool shows above the water).
    std::vector<Platform::DrawItem> quads;
    for (const auto* skeleton : element.gameObject().GetComponentsInChildren<Platform::SkeletonAnimation>())
        if (skeleton->isActiveAndEnabled()) skeleton->CollectDraws(quads);
    for (const Platform::DrawItem& quad : quads) {
        float lowX = quad.corners[0].x, lowY = quad.corners[0].y, highX = lowX, highY = lowY;
        for (const Platform::Vector2& corner : quad.corners) {
            lowX = std::min(lowX, corner.x);
            lowY = std::min(lowY, corner.y);
            highX = std::max(highX, corner.x);
            highY = std::max(highY, corner.y);
        }
        // Cutting to the clip can turn the range around: a quad from 0 to 3 under a clip that
        // starts at 4 becomes 4 to 3, which the test below takes as nothing to show.
        if (quad.clip) {
            lowX = std::max(lowX, quad.clip->xMin());
            lowY = std::max(lowY, quad.clip->yMin());
            highX = std::min(highX, quad.clip->xMax());
            highY = std::min(highY, quad.clip->yMax());
        }
        // Quads that are clipped away or fully transparent are left out, or the box would reach
        // beyond what the player sees.
        if (lowX >= highX || lowY >= highY || quad.color.a <= 0) continue;
        add({lowX, lowY, at.z}, {highX, highY, at.z});
    }
    return box;
}

// A point seen through the camera, where the main view (over which every screen
// canvas lies) shows it.
Platform::Vector3 ThroughCamera(const Platform::Camera& camera, Platform::Vector3 world) {
    Platform::Camera* main = Platform::Camera::main();
    // Without a main camera, or when the given one is the main camera, the point already stands
    // where it is shown.
    if (!main || main == &camera) return world;
    return main->ScreenToWorldPoint(camera.WorldToScreenPoint(world));
}

}  // namespace

const Core::Utils::Log& HighlightsOverlay::log() {
    static const std::shared_ptr<Core::Utils::Log> logger = Core::Utils::Log::create<HighlightsOverlay>();
    return *logger;
}

void HighlightsOverlay::Register(Platform::ComponentRegistry& registry) {
    registry.Add<HighlightsOverlay>("HighlightsOverlay")
        .Field("selfGroup", &HighlightsOverlay::selfGroup)
        .Field("selfImg", &HighlightsOverlay::selfImg)
        .Field("borderWidth", &HighlightsOverlay::borderWidth)
        .Field("softBorder", &HighlightsOverlay::softBorder)
        .Field("drawBorder", &HighlightsOverlay::drawBorder)
        .Field("borderColor", &HighlightsOverlay::borderColor)
        .Field("baseColor", &HighlightsOverlay::baseColor)
        .Field("transparentColor", &HighlightsOverlay::transparentColor)
        .Field("areas", &HighlightsOverlay::areas)
        .Field("padding", &HighlightsOverlay::padding);
}

// An empty slot is skipped but still uses up its number, so a reported index is always the
// position in areas, which is also the position in the element list.
void HighlightsOverlay::Awake() {
    for (int i = 0; i < int(areas.size()); ++i) {
        HighlightArea* area = areas[i].Get();
        if (!area) continue;
        area->index = i;
        areaClicks.Add(area->onClick.Subscribe([this](HighlightArea& tapped) { onAreaClick.Invoke(tapped.index); }));
    }
    GameEventHandler::AddTo<HighlightElementEnableEvent>(
        gameObject(), [this](const HighlightElementEnableEvent& ev) { OnElementEnabled(ev.highlightElementId); });
    GameEventHandler::AddTo<HighlightElementDisableEvent>(
        gameObject(), [this](const HighlightElementDisableEvent& ev) { OnElementDisabled(ev.highlightElementId); });
}

void HighlightsOverlay::OnEnable() {
    ShadingImage* image = selfImg.Get();
    if (!image) image = GetComponent<ShadingImage>();
    if (!image) {
        log().error("Please attach component to a Graphical UI component");
        return;
    }
    // Only a missing material or one with the default shader is replaced. A material with its own
    // shader is kept, and enabling the layer again does not build another. The image owns the one
    // made here; this class just keeps a pointer to it.
    if (!image->material() || &image->material()->shader() == &Platform::Shader::Default())
        image->SetMaterial(std::make_unique<Platform::Material>(Platform::Material::FromShaderName(shaderName)));
    material = image->material();
    UpdateMaterial();
}

void HighlightsOverlay::AddElement(HighlightElemId id, bool showPointer) {
    // The id is noted even when the element is not on screen yet, since OnElementEnabled accepts
    // only ids found in this set.
    elementsToShow.insert(id);
    if (HighlightElementId* element = HighlightElementId::GetElementOnScreen(id)) RegisterElement(*element, showPointer);
}

// The areas are switched off before UpdateMaterial, which skips inactive ones and so moves every
// ellipse off screen.
void HighlightsOverlay::Clear() {
    for (auto& area : areas)
        if (HighlightArea* a = area.Get()) a->gameObject().SetActive(false);
    elementsToShow.clear();
    elementsAndRects.clear();
    UpdateMaterial();
}

void HighlightsOverlay::RegisterElement(HighlightElementId& element, bool showPointer) {
    elementsAndRects.push_back({Platform::Ref<HighlightElementId>(&element), BoxOf(element)});
    UpdateElements();
    // Taken after UpdateElements, which switches the area on and may also drop dead entries: with
    // one dead among three, the new element sits at index 1, not 2. An element beyond the last
    // area gets no hand.
    const int last = int(elementsAndRects.size()) - 1;
    if (last < int(areas.size()))
        if (HighlightArea* area = areas[last].Get())
            if (Platform::GameObject* hand = area->pointerIconObj.Get()) hand->SetActive(showPointer);
}

void HighlightsOverlay::OnElementEnabled(HighlightElementId* element) {
    if (!element || !elementsToShow.contains(element->id())) return;
    // An element already in the list is ignored, or its enable event would take up a second area.
    for (const ElementRect& entry : elementsAndRects)
        if (entry.element.Get() == element) return;
    RegisterElement(*element, false);
}

// Dead references are dropped along with the named element. Its id stays in elementsToShow, so the
// element is picked up again when it is next enabled.
void HighlightsOverlay::OnElementDisabled(HighlightElementId* element) {
    const auto before = elementsAndRects.size();
    std::erase_if(elementsAndRects, [element](const ElementRect& entry) {
        return !entry.element || entry.element.Get() == element;
    });
    if (elementsAndRects.size() != before) UpdateElements();
}

Platform::RectTransform* HighlightsOverlay::layerRect() const {
    return dynamic_cast<Platform::RectTransform*>(&transform());
}

// Works in world space first, taking two opposite corners of the element, and then converts them
// to the layer's local units, measured from the layer's first corner. Without a layer rectangle
// the box is empty.
Platform::Rect HighlightsOverlay::BoxOf(const HighlightElementId& element) const {
    Platform::RectTransform* layer = layerRect();
    if (!layer) return {};
    Platform::Vector3 low, high;
    if (const Platform::RectTransform* rect = element.selfRect()) {
        Platform::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        low = corners[0];
        high = corners[2];
    } else {
        const WorldBox box = SceneBoxOf(element);
        low = box.low;
        high = box.high;
    }
    // The element's own camera goes before the scene camera. With neither, the corners are taken
    // as they are.
    const Platform::Camera* camera = element.elementCamera.Get();
    if (!camera && element.useSceneCamera) camera = Platform::Camera::main();
    if (camera) {
        low = ThroughCamera(*camera, low);
        high = ThroughCamera(*camera, high);
    }
    Platform::Vector3 layerCorners[4];
    layer->GetWorldCorners(layerCorners);
    const Platform::Rect local = layer->rect();
    // If the layer spans 0 to 10 in the world and is 1000 wide locally, the scale is 100. An
    // element from 2 to 4 then has its centre at 300 and a width of 200, and a padding of 10 gives
    // x 190 and width 220. A span of zero falls back to a scale of 1 to avoid dividing by it.
    const float spanX = layerCorners[2].x - layerCorners[0].x, spanY = layerCorners[2].y - layerCorners[0].y;
    const float scaleX = spanX != 0 ? local.width / spanX : 1, scaleY = spanY != 0 ? local.height / spanY : 1;
    const float centreX = ((low.x + high.x) / 2 - layerCorners[0].x) * scaleX;
    const float centreY = ((low.y + high.y) / 2 - layerCorners[0].y) * scaleY;
    // The passage through the cameras may swap low and high, so the size is taken as an absolute
    // value.
    const float width = std::abs(high.x - low.x) * scaleX, height = std::abs(high.y - low.y) * scaleY;
    // The margin on every side, so that the cut-out stays centred on its element.
    return {centreX - width / 2 - padding, centreY - height / 2 - padding, width + 2 * padding,
            height + 2 * padding};
}

void HighlightsOverlay::LateUpdate() { UpdateElements(); }

void HighlightsOverlay::UpdateElements() {
    // Destroyed elements must go first, because the next line dereferences each reference without
    // a check.
    std::erase_if(elementsAndRects, [](const ElementRect& entry) { return !entry.element; });
    for (ElementRect& entry : elementsAndRects) entry.rect = BoxOf(*entry.element);
    // Areas are matched to elements by index: with two elements and three areas, the first two are
    // switched on and placed and the third is switched off.
    for (int i = 0; i < int(areas.size()); ++i) {
        HighlightArea* area = areas[i].Get();
        if (!area) continue;
        if (i >= int(elementsAndRects.size())) {
            area->gameObject().SetActive(false);
            continue;
        }
        area->gameObject().SetActive(true);
        if (Platform::RectTransform* rect = area->selfRect.Get()) {
            const Platform::Rect& box = elementsAndRects[i].rect;
            rect->SetAnchoredPosition({box.x, box.y});
            rect->SetSizeDelta({box.width, box.height});
        }
    }
    UpdateMaterial();
}

// Does nothing until OnEnable has found a material, so the calls made before that are harmless;
// OnEnable then calls it again to catch up.
void HighlightsOverlay::UpdateMaterial() {
    if (!material) return;
    std::size_t slot = 0;
    for (auto& ref : areas) {
        HighlightArea* area = ref.Get();
        if (slot >= std::size(slotNames)) break;
        if (!area || !area->gameObject().activeSelf()) continue;
        Platform::RectTransform* rect = area->selfRect.Get();
        if (!rect) continue;
        const Platform::Vector2 at = rect->anchoredPosition(), size = rect->sizeDelta();
        const Platform::Vector3 scale = rect->localScale();
        // The slot advances only for an active area with a rectangle, so the slots fill without
        // gaps: if area 0 is off and area 1 is on, area 1 goes into the first slot.
        material->SetVector(slotNames[slot++], {at.x, at.y, size.x * scale.x, size.y * scale.y});
    }
    // Slots left over are overwritten, or the material would keep drawing the ellipse of an
    // element that is gone.
    for (; slot < std::size(slotNames); ++slot) material->SetVector(slotNames[slot], offScreenEllipse);
    const Platform::RectTransform* layer = layerRect();
    const Platform::Rect local = layer ? layer->rect() : Platform::Rect{};
    material->SetVector("_CanvasSize", {local.width, local.height, 0, 0});
    material->SetFloat("_SoftBorder", softBorder ? 1.0f : 0.0f);
    material->SetFloat("_BorderWidth", borderWidth);
    material->SetColor("_BorderColor", borderColor);
    material->SetColor("_BaseColor", baseColor);
    material->SetColor("_TransparentColor", transparentColor);
    if (drawBorder) material->EnableKeyword("DRAW_BORDER");
    else material->DisableKeyword("DRAW_BORDER");
}

// The alpha is set to zero at once, not by the tween, so the layer does not flash at full strength
// before the fade. Without a group the sequence holds no fade and the layer simply appears.
Platform::Sequence HighlightsOverlay::ShowAnim() {
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(*this);
    gameObject().SetActive(true);
    if (Platform::CanvasGroup* group = selfGroup.Get()) {
        group->alpha = 0;
        sequence.Append(Platform::TweenManager::Main().To<float>(
            [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, fadeSeconds));
    }
    return sequence;
}

// The fade starts from the current alpha, so a layer that is only half shown fades from there
// without a jump.
Platform::Sequence HighlightsOverlay::HideAnim() {
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(*this);
    if (Platform::CanvasGroup* group = selfGroup.Get())
        sequence.Append(Platform::TweenManager::Main().To<float>(
            [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, fadeSeconds));
    // The object may be destroyed before the sequence ends, so the callback holds a Ref and checks
    // it. It is appended after the fade, which keeps the layer active until it can no longer be
    // seen.
    Platform::Ref<Platform::GameObject> self(&gameObject());
    sequence.AppendCallback([self] {
        if (Platform::GameObject* object = self.Get()) object->SetActive(false);
    });
    return sequence;
}

}  // namespace View::Components::TutorialKit

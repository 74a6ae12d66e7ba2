/*
 * Shows a row of numbers at a fixed screen point and counts them down together. The digits list is
 * the record of what is pending; its text objects are copies of two hidden patterns, made by Copy
 * and dropped by Remove, and each change to the list ends with Rebuild to lay out the row again.
 * Placement is separate: Init stores the point and LateUpdate reapplies it while looks are drawn.
 */
#include "scene/ui/marks/CharQueueStepOverlay.h"

#include "platform/render/DrawnLooks.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"

namespace View::Components {

namespace {

void Remove(const Platform::Ref<Platform::Text>& text) {
    if (!text) return;
    // Out of the layout at once; gone at the end of the frame.
    text->gameObject().SetActive(false);
    Platform::GameObject::Destroy(&text->gameObject());
}

}  // namespace

void CharQueueStepOverlay::Awake() {
    SetLateUpdates(Platform::DrawnLooks::updated());
    // The patterns are only read from. Copy makes new objects, so the copies don't take over this
    // inactive state.
    if (digitTxt) digitTxt->gameObject().SetActive(false);
    if (plusTxt) plusTxt->gameObject().SetActive(false);
}

// LateUpdate switches itself off while looks aren't drawn, so enabling the mark asks again whether
// it has to run.
void CharQueueStepOverlay::OnEnable() { SetLateUpdates(Platform::DrawnLooks::updated()); }

CharQueueStepOverlay& CharQueueStepOverlay::Init(Platform::Vector3 point) {
    screenPoint = point;
    Place();
    return *this;
}

// The canvas settles on the screen after the mark is made, so the mark takes its
// screen point again every frame; the point itself never changes. Only the renderer
// reads the place (the mark takes no taps): undrawn, the frames leave it as it stands.
void CharQueueStepOverlay::LateUpdate() {
    if (Platform::DrawnLooks::updated()) Place();
    else SetLateUpdates(false);
}

void CharQueueStepOverlay::Place() {
    if (!root) return;
    const Platform::Vector2 world = Platform::Canvas::ScreenToWorld({screenPoint.x, screenPoint.y});
    root->SetPosition({world.x, world.y, 0});
}

void CharQueueStepOverlay::AddDigit(int value) {
    // A plus sign belongs to the number before it, so it is made only when another number follows.
    // Making it before the new number keeps the row in order: adding 1 and then 3 creates "1",
    // "+", "3".
    if (!digits.empty()) digits.back().plusTxt = Copy(plusTxt, "+");
    Digit digit;
    digit.num = value;
    digit.digitTxt = Copy(digitTxt, std::to_string(value));
    digits.push_back(digit);
    Rebuild();
}

// From "1+3", the first call drops the 1 with its plus sign and turns 3 into 2, leaving "2". The
// next leaves "1", and the third empties the list and returns false.
bool CharQueueStepOverlay::Dequeue() {
    std::vector<Digit> kept;
    for (Digit& digit : digits) {
        --digit.num;
        if (digit.num <= 0) {
            Remove(digit.digitTxt);
            Remove(digit.plusTxt);
            continue;
        }
        if (digit.digitTxt) digit.digitTxt->SetText(std::to_string(digit.num));
        kept.push_back(digit);
    }
    digits = std::move(kept);
    Rebuild();
    return !digits.empty();
}

void CharQueueStepOverlay::Clear() {
    for (const Digit& digit : digits) {
        Remove(digit.digitTxt);
        Remove(digit.plusTxt);
    }
    digits.clear();
    Rebuild();
}

std::string CharQueueStepOverlay::ShownText() const {
    std::string shown;
    for (const Digit& digit : digits) {
        if (digit.digitTxt) shown += digit.digitTxt->text;
        if (digit.plusTxt) shown += digit.plusTxt->text;
    }
    return shown;
}

// Returns null when the pattern or the container is missing. The number still enters the list and
// counts down, only without a text, so users of the stored Ref test it first.
Platform::Text* CharQueueStepOverlay::Copy(const Platform::Ref<Platform::Text>& pattern, std::string text) {
    if (!pattern || !container) return nullptr;
    // The copy is built by hand, so it has just the properties listed here; another one set on the
    // pattern needs its own line to show up in the copies.
    const Platform::RectTransform& from = pattern->rectTransform();
    Platform::GameObject& object =
        *Platform::GameObject::Create(pattern->gameObject().name(), container.Get(), Platform::TransformKind::rect);
    auto& rect = static_cast<Platform::RectTransform&>(object.transform());
    rect.SetAnchorMin(from.anchorMin());
    rect.SetAnchorMax(from.anchorMax());
    rect.SetPivot(from.pivot());
    rect.SetSizeDelta(from.sizeDelta());
    auto* copy = object.AddComponent<Platform::Text>();
    copy->color = pattern->color;
    copy->raycastTarget = pattern->raycastTarget;
    copy->font = pattern->font;
    copy->fontSize = pattern->fontSize;
    copy->alignment = pattern->alignment;
    copy->verticalAlignment = pattern->verticalAlignment;
    copy->wrap = pattern->wrap;
    copy->bestFit = pattern->bestFit;
    copy->minFontSize = pattern->minFontSize;
    copy->maxFontSize = pattern->maxFontSize;
    copy->SetText(std::move(text));
    return copy;
}

void CharQueueStepOverlay::Rebuild() {
    if (container) Platform::LayoutRebuilder::MarkLayoutForRebuild(*container);
}

}  // namespace View::Components

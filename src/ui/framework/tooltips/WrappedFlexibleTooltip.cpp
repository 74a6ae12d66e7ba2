/*
 * Places a tooltip beside its source rectangle and handles its opening, timed closing and sounds.
 * Positioning takes two passes: the first measures world corners, lets TooltipPlacement choose a
 * direction and a point, and moves the root and the arrow there; the second reads the arrow's new
 * local position and works out the body's. The direction field carries the choice from the first
 * pass to the second. SetWrapper has to come before ShowTooltip, since the source, the placement
 * data and the canvas are all reached through the wrapper.
 */
#include "ui/framework/tooltips/WrappedFlexibleTooltip.h"

#include <cmath>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "scene/audio/Sounds.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/TooltipAnimations.h"
#include "ui/framework/tooltips/TooltipPlacement.h"

namespace Core::UI::Pref::Tooltips {
namespace {

using Core::Managers::Audio::Sounds;
using Platform::Vector2;
using Platform::Vector3;

// The engine lists a rectangle's world corners in this order.
constexpr int BOTTOM_LEFT = 0, TOP_LEFT = 1, TOP_RIGHT = 2, BOTTOM_RIGHT = 3;

struct WorldBox {
    Vector3 corners[4];
    float width = 0, height = 0;
};

// Width and height come from the extremes of all four corners, so a turned rectangle gets its
// upright bounding box: 40 by 20 turned by 90 degrees measures 20 by 40.
WorldBox BoxOf(const Platform::RectTransform& rect) {
    WorldBox box;
    rect.GetWorldCorners(box.corners);
    float minX = box.corners[0].x, maxX = minX, minY = box.corners[0].y, maxY = minY;
    for (const Vector3& c : box.corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    box.width = maxX - minX;
    box.height = maxY - minY;
    return box;
}

// Drops z and measures from the origin: (110, 60) with the origin at (100, 50) gives (10, 10).
Vector2 Flat(Vector3 v, Vector2 origin) { return {v.x - origin.x, v.y - origin.y}; }

}  // namespace

float WrappedFlexibleTooltip::ArrowRotation(TooltipArrowDirection direction) {
    switch (direction) {
        case TooltipArrowDirection::Top: return 0;
        case TooltipArrowDirection::Bottom: return 180;
        case TooltipArrowDirection::Left: return 90;
        case TooltipArrowDirection::Right: return -90;
    }
    // A value that matches no case leaves the arrow unturned, pointing up.
    return 0;
}

// Looked up through the wrapper on each call, so it is null before SetWrapper and after the
// wrapper is gone.
Platform::RectTransform* WrappedFlexibleTooltip::source() const {
    auto* w = wrapper.Get();
    return w ? w->sourceRectTransform.Get() : nullptr;
}

void WrappedFlexibleTooltip::Awake() {
    // The popup arrives as an argument, so the stored functions capture nothing and keep no
    // reference to this object.
    showAnim = [](TooltipPopupBase& popup, Callback done) {
        TooltipAnimations::ScaleShow(popup.gameObject(), popup.transform(), std::move(done));
    };
    hideAnim = [](TooltipPopupBase& popup, Callback done) {
        TooltipAnimations::ScaleHide(popup.gameObject(), popup.transform(), std::move(done));
    };
}

void WrappedFlexibleTooltip::SetWrapper(FlexibleTooltipWrapper& value) {
    wrapper = &value;
    canvasGroup = value.selfGroup;
}

void WrappedFlexibleTooltip::ShowTooltip() {
    UpdateTooltipPosition();
    StartTask();
}

void WrappedFlexibleTooltip::UpdateTooltipPosition() {
    // This has to run before DefinePosition, which needs both the stored direction and the arrow
    // already standing at its point.
    SetArrowRotation(CalculateArrowDirection());
    if (auto* b = body.Get()) b->SetAnchoredPosition(DefinePosition());
}

void WrappedFlexibleTooltip::SetArrowRotation(TooltipArrowDirection value) {
    if (auto* a = arrow.Get()) a->SetLocalRotationZ(ArrowRotation(value));
    direction = value;
}

TooltipArrowDirection WrappedFlexibleTooltip::CalculateArrowDirection() {
    auto* w = wrapper.Get();
    Platform::RectTransform* src = source();
    // With a part missing nothing is moved and the previous direction stays in force, Top at the
    // start.
    if (!w || !src || !body || !arrow || !rect) return direction;
    const FlexibleTooltipData& data = w->data;
    // The body's size follows from its layout, so the layout is brought up to date before the
    // corners are measured.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*body);
    // The wrapper canvas's rectangle is the screen, its lower-left corner the origin.
    auto* screenRect = w->canvas ? dynamic_cast<Platform::RectTransform*>(&w->canvas->transform()) : nullptr;
    // Without a screen rectangle the origin stays at zero and the screen size keeps its default.
    Vector2 origin;
    TooltipPlacement::ScreenMeasures m;
    if (screenRect) {
        const WorldBox screen = BoxOf(*screenRect);
        origin = {screen.corners[BOTTOM_LEFT].x, screen.corners[BOTTOM_LEFT].y};
        m.screen = {screen.width, screen.height};
    }
    const WorldBox source = BoxOf(*src);
    m.sourceBL = Flat(source.corners[BOTTOM_LEFT], origin);
    m.sourceTL = Flat(source.corners[TOP_LEFT], origin);
    m.sourceTR = Flat(source.corners[TOP_RIGHT], origin);
    m.sourceBR = Flat(source.corners[BOTTOM_RIGHT], origin);
    const WorldBox arrowBox = BoxOf(*arrow), bodyBox = BoxOf(*body);
    m.arrowWidth = arrowBox.width;
    m.arrowHeight = arrowBox.height;
    m.bodyWidth = bodyBox.width;
    m.bodyHeight = bodyBox.height;
    m.arrowPivotX = arrow->pivot().x;
    const TooltipPlacement::Choice choice = TooltipPlacement::ChooseDirection(m, data);
    // The choice was made relative to the screen's corner, so the origin is added back to get a
    // world point; z is taken from the source, which puts the tooltip at its depth.
    const Vector3 point{choice.point.x + origin.x, choice.point.y + origin.y, source.corners[BOTTOM_RIGHT].z};
    // The root moves first because the arrow is its child: in the other order the root's move
    // would carry the arrow off the point.
    rect->SetPosition(point);
    arrow->SetPosition(point);
    return choice.direction;
}

// Works in local units, unlike the first pass, because the result is set as an anchored position.
// With a part missing it returns (0, 0).
Vector2 WrappedFlexibleTooltip::DefinePosition() {
    auto* w = wrapper.Get();
    if (!w || !body || !arrow || !rect) return {};
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*body);
    TooltipPlacement::LocalMeasures m;
    m.arrowPosition = arrow->anchoredPosition();
    const Platform::Rect arrowRect = arrow->rect(), bodyRect = body->rect();
    m.arrowWidth = arrowRect.width;
    m.arrowHeight = arrowRect.height;
    m.bodyWidth = bodyRect.width;
    m.bodyHeight = bodyRect.height;
    m.arrowPivotX = arrow->pivot().x;
    const Vector2 at = rect->anchoredPosition(), size = rect->sizeDelta(), pivot = rect->pivot();
    // Turns position, size and pivot into the root's lower-left and upper-right offsets. With x
    // 50, width 200 and pivot 0.25 they are 50 - 50 = 0 and 50 + 150 = 200; with zero size both
    // equal the position.
    m.offsetMin = {at.x - size.x * pivot.x, at.y - size.y * pivot.y};
    m.offsetMax = {at.x + size.x * (1 - pivot.x), at.y + size.y * (1 - pivot.y)};
    return TooltipPlacement::BodyPosition(direction, m, w->data);
}

void WrappedFlexibleTooltip::AutoHide() {
    if (state() == State::running) HideAndClose();
}

void WrappedFlexibleTooltip::ScheduleAutoHide(float seconds) {
    // The reference is asked again when the time is up, so a tooltip destroyed meanwhile is
    // skipped.
    Platform::Ref<WrappedFlexibleTooltip> self(this);
    TooltipAnimations::After(gameObject(), seconds, [self] {
        if (auto* tooltip = self.Get()) tooltip->AutoHide();
    });
}

void WrappedFlexibleTooltip::Show(Callback onComplete) {
    TooltipPopupBase::Show(std::move(onComplete));
    if (playOpenCloseSounds) Sounds::PlayWindowOpened();
}

void WrappedFlexibleTooltip::HideAndClose(Callback onComplete) {
    // Read before the base call, which can change the state; a repeated close is still passed on
    // but makes no second sound.
    const bool wasClosing = IsFinishingOrFinished();
    TooltipPopupBase::HideAndClose(std::move(onComplete));
    if (!wasClosing && playOpenCloseSounds) Sounds::PlayWindowClosed();
}

void WrappedFlexibleTooltip::CloseRaw() {
    TooltipPopupBase::CloseRaw();
    if (auto* w = wrapper.Get()) Platform::GameObject::Destroy(&w->gameObject());
}

}  // namespace Core::UI::Pref::Tooltips

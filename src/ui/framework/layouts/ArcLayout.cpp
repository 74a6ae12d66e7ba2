/*
 * Enabling and both layout passes lead to Arrange, which gathers the eligible children and places
 * them evenly to both sides of x = 0. Nothing is kept between runs: positions are worked out anew
 * from the present children and rectangle.
 */
#include "ui/framework/layouts/ArcLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace View::Components::Layouts {
namespace {

constexpr float degreesToRadians = 0.017453292f;

}  // namespace

void ArcLayout::OnEnable() {
    LayoutGroup::OnEnable();
    Arrange();
}

void ArcLayout::CalculateLayoutInput(int) { Arrange(); }
void ArcLayout::SetLayout(int) { Arrange(); }

void ArcLayout::Arrange() {
    std::vector<Platform::RectTransform*> children;
    for (Platform::Transform* child : transform().children()) {
        auto* rect = dynamic_cast<Platform::RectTransform*>(child);
        if (!rect || rect->gameObject().IsPendingDestroy()) continue;
        if (onlyLayoutVisible && !rect->gameObject().activeSelf()) continue;
        children.push_back(rect);
    }
    const int n = int(children.size());
    if (n == 0) return;
    // One slot would divide by zero: it sits in the middle, at the top of the arc.
    const int slots = std::max({n, reservedCount, 2});
    const Platform::Rect r = rectTransform().rect();
    const float step = r.width / float(slots - 1);
    const float angleStep = 180.0f / float(slots - 1);
    const int alignment = int(childAlignment);
    // Sine peaks at 90 degrees and is lowest at 270, so alignments from lowerLeft on turn the arc
    // downwards.
    const float base = alignment >= int(Platform::TextAnchor::lowerLeft) ? 270.0f : 90.0f;
    // With 3 children, 5 slots and width 400, step is 100 and angleStep 45: x runs -100, 0, 100
    // and the angle 45, 90, 135, so the middle child is highest.
    float x = step * float(n - 1) * -0.5f;
    float angle = base + angleStep * float(n - 1) * -0.5f;
    for (Platform::RectTransform* child : children) {
        child->SetPivot({0.5f, 0.5f});
        child->SetAnchorMin({0.5f, 0.5f});
        child->SetAnchorMax({0.5f, 0.5f});
        child->SetLocalPosition({x, r.height * 0.5f * std::sin(angle * degreesToRadians), 0});
        x += step;
        angle += angleStep;
    }
}

}  // namespace View::Components::Layouts

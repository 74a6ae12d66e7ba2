/*
 * Places the message panel on the screen and then keeps it off the highlighted elements. SetUp
 * hangs the panel under the spot for the chosen place and passes the speaker and text on to it.
 * KeepClearOf can then be called repeatedly: it works out the panel's home position anew from its
 * present offset, so the moves don't add up. Both leave quietly when there is no panel.
 */
#include "tutorial/overlay/MessageLayer.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "tutorial/overlay/MessagePanel.h"

namespace View::Components::TutorialKit {

// These strings must equal the names of the children of avatarPlaces, since SetUp finds the spot
// by comparing them.
const char* MessageLayer::PlaceName(AvatarPlace place) {
    switch (place) {
        case AvatarPlace::UpperLeft: return "UpperLeft";
        case AvatarPlace::UpperCenter: return "UpperCenter";
        case AvatarPlace::UpperRight: return "UpperRight";
        case AvatarPlace::MiddleLeft: return "MiddleLeft";
        case AvatarPlace::MiddleCenter: return "MiddleCenter";
        case AvatarPlace::MiddleRight: return "MiddleRight";
        case AvatarPlace::LowerLeft: return "LowerLeft";
        case AvatarPlace::LowerCenter: return "LowerCenter";
        case AvatarPlace::LowerRight: return "LowerRight";
    }
    // Reached only by a value outside the enum; the default place is then used unless a child has
    // an empty name.
    return "";
}

void MessageLayer::SetUp(AvatarPlace place, Avatar avatar, const std::string& message, bool showTapHint) {
    MessagePanel* panel = messagePanel.Get();
    if (!panel) return;
    Platform::Transform* spot = nullptr;
    if (Platform::RectTransform* places = avatarPlaces.Get()) {
        for (Platform::Transform* child : places->children())
            if (child->gameObject().name() == PlaceName(place)) {
                spot = child;
                break;
            }
    }
    if (!spot) spot = defaultPlace.Get();
    auto* panelRect = dynamic_cast<Platform::RectTransform*>(&panel->transform());
    if (spot && panelRect) {
        // The panel keeps its local values under the new parent, and the two lines after this
        // clear any offset KeepClearOf left from the last message.
        panelRect->SetParent(spot, false);
        panelRect->SetAnchoredPosition({0, 0});
        panelRect->SetLocalPosition({0, 0, 0});
    }
    panel->SetUp(avatar, MessagePanel::BalloonSideFor(place), message, showTapHint);
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(spot))
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

namespace {

// The comparisons are strict, so boxes that merely touch don't overlap.
bool Overlap(const Platform::Rect& a, const Platform::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Corners 0 and 2 are taken as the lowest and the highest, which holds for a rectangle that is
// neither rotated nor mirrored.
Platform::Rect WorldRect(const Platform::RectTransform& rect) {
    Platform::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

}  // namespace

void MessageLayer::KeepClearOf(const std::vector<Platform::Rect>& boxes, const Platform::Rect& bounds) {
    MessagePanel* panel = messagePanel.Get();
    auto* rect = panel ? dynamic_cast<Platform::RectTransform*>(&panel->transform()) : nullptr;
    if (!rect) return;
    const Platform::Rect atPlace = WorldRect(*rect);
    const float shown = rect->anchoredPosition().y;
    // Turns the panel's own units into world units; a zero scale is replaced by 1 because the
    // wanted offset is divided by it below.
    const float scale = rect->lossyScale().y != 0 ? rect->lossyScale().y : 1;
    Platform::Rect home = atPlace;
    // With a world y of 160, an offset of 30 and a scale of 2, home is at 100.
    home.y -= shown * scale;  // where the place itself puts it
    const auto clear = [&](float shift) {
        Platform::Rect moved = home;
        moved.y += shift;
        // A shift that leaves the bounds is refused even if it would clear the boxes.
        if (moved.yMin() < bounds.yMin() || moved.yMax() > bounds.yMax()) return false;
        for (const Platform::Rect& box : boxes)
            if (Overlap(moved, box)) return false;
        return true;
    };
    float best = 0;
    if (!clear(0)) {
        // The candidates: just above or just below each box, a few pixels off it (put edge to
        // edge, the rounding of the sums could still overlap them).
        const float gap = 4 * scale;
        bool found = false;
        // Take a panel at home from 100 to 200, a box from 150 to 250 and a gap of 4. The shifts
        // are 154 (above) and -54 (below), and -54 wins if the bounds reach down to 46. On a tie
        // the one found first stays.
        for (const Platform::Rect& box : boxes)
            for (float shift : {box.yMax() + gap - home.yMin(), box.yMin() - gap - home.yMax()})
                if (clear(shift) && (!found || std::abs(shift) < std::abs(best))) {
                    best = shift;
                    found = true;
                }
    }
    const float wanted = best / scale;
    // Skips changes too small to see, so a panel already in place isn't written to again on every
    // call.
    if (std::abs(wanted - shown) > 0.01f) rect->SetAnchoredPosition({rect->anchoredPosition().x, wanted});
}

void MessageLayer::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MessageLayer>("MessageLayer")
        .Field("avatarPlaces", &MessageLayer::avatarPlaces)
        .Field("defaultPlace", &MessageLayer::defaultPlace)
        .Field("messagePanel", &MessageLayer::messagePanel);
}

}  // namespace View::Components::TutorialKit

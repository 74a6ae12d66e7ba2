/*
 * Finds scene pictures that would hide a figure standing at a given point. RoomGuestCoverProblems
 * walks a hotel's rooms and passes each guest point, with the room's tiers, to PicturesDrawnOver.
 * That collects the visible pictures below each tier, keeps those drawn after the figure whose box
 * contains the point, and returns their paths, which become the problem lines.
 */
#include "scene/FigureCoverCheck.h"

#include <fmt/format.h>

#include "platform/render/DrawItem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScenePath.h"
#include "scene/hotels/HotelObj.h"
#include "scene/rooms/RoomTierObj.h"

namespace World::Hotel {

namespace {

// A figure is drawn on the default layer and order, at the depth of its feet.
Platform::DrawOrder FigureOrderAt(const Platform::Vector3& point) { return {0, 0, point.y}; }

// The pictures under the tier that show with it: every object from the tier down active.
void ShownPictures(const Platform::Transform& node, std::vector<const Platform::SpriteRenderer*>& out) {
    // Starts at the children, so neither the tier's own picture nor its own active flag is looked
    // at.
    for (const Platform::Transform* child : node.children()) {
        // An inactive object hides its whole subtree, whereas a disabled or empty picture is
        // merely left out and its children are still visited.
        if (!child->gameObject().activeSelf()) continue;
        if (const auto* picture = child->gameObject().GetComponent<Platform::SpriteRenderer>();
            picture && picture->enabled() && !picture->sprite.empty())
            out.push_back(picture);
        ShownPictures(*child, out);
    }
}

// Tests the bounding box in x and y, not the picture's pixels. A point exactly on an edge is not
// covered.
bool Covers(const Platform::SpriteRenderer& picture, const Platform::Vector3& point) {
    const Platform::Bounds box = picture.bounds();
    return point.x > box.min().x && point.x < box.max().x && point.y > box.min().y && point.y < box.max().y;
}

// The added slash keeps the match to whole names: with base A/Room, A/Room/Bed gives Bed, but
// A/Room2/Bed stays a full path.
std::string RelativePath(const Platform::GameObject& object, const Platform::GameObject& base) {
    const std::string full = Platform::ScenePath(object), prefix = Platform::ScenePath(base) + "/";
    return full.rfind(prefix, 0) == 0 ? full.substr(prefix.size()) : full;
}

}  // namespace

std::vector<std::string> PicturesDrawnOver(const Platform::Vector3& point,
                                           const std::vector<Platform::Ref<Platform::GameObject>>& tiers,
                                           const Platform::GameObject& base) {
    std::vector<std::string> found;
    const Platform::DrawOrder figure = FigureOrderAt(point);
    for (const auto& tier : tiers) {
        if (!tier) continue;
        std::vector<const Platform::SpriteRenderer*> pictures;
        ShownPictures(tier->transform(), pictures);
        for (const Platform::SpriteRenderer* picture : pictures) {
            // The picture's z is weighed against the figure's y, so both must be on one depth
            // scale. A point at y 3 gives the figure {0, 0, 3}.
            const Platform::DrawOrder order{picture->sortingLayer, picture->sortingOrder,
                                            picture->transform().position().z};
            if (Platform::DrawsBefore(figure, order) && Covers(*picture, point))
                found.push_back(RelativePath(picture->gameObject(), base));
        }
    }
    return found;
}

std::vector<std::string> RoomGuestCoverProblems(const Hotels::HotelObj& hotel) {
    std::vector<std::string> problems;
    for (size_t i = 0; i < hotel.rooms.size(); ++i) {
        const Rooms::RoomObj* room = hotel.rooms[i].Get();
        // Rooms that are unset or have no guest point are skipped, but i still counts them, so the
        // reported index matches hotel.rooms.
        if (!room || !room->guestPoint) continue;
        std::vector<Platform::Ref<Platform::GameObject>> tiers;
        for (const auto& tier : room->tiers)
            if (tier) tiers.emplace_back(&tier->gameObject());
        for (const std::string& picture : PicturesDrawnOver(room->guestPoint->position(), tiers, room->gameObject()))
            problems.push_back(fmt::format(
                "rooms[{0}] ({1}): the guest point lies under {2}, drawn in front of the guest", i,
                Platform::ScenePath(room->gameObject()), picture));
    }
    return problems;
}

}  // namespace World::Hotel

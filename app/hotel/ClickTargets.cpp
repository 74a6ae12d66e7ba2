/*
 * Turns the name of a target in a running level into a screen point, and queues a tap at such a
 * point. FindClickPoint splits the name, looks the object up in the game or the hotel, lets TapBox
 * choose an enabled collider and has OnScreen project it through the main camera. A step that
 * fails gives a ClickPoint without a point but with the reason. Interface objects go another way:
 * InterfaceCentre maps their rectangle through the main view. Both ways end in pixels, as PushTap
 * takes them.
 */
#include "hotel/ClickTargets.h"

#include <cstdlib>

#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "platform/window/Window.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "scene/OrderPlaceObj.h"
#include "scene/ReceptionDeskObj.h"
#include "scene/characters/GuestObj.h"
#include "scene/entities/CommonEntityObj.h"
#include "scene/hotels/HotelObj.h"
#include "scene/rooms/RoomObj.h"
#include "scene/rooms/SleepCapsuleObj.h"
#include "scene/views/ClickableObj.h"

namespace HotelApp {

using Platform::GameObject;

namespace {

// The first tap box under the object that takes clicks now, whose object's name
// holds `nameHas` when given.
const Platform::BoxCollider2D* TapBox(const GameObject& object, const std::string& nameHas = {}) {
    // A clickable without an enabled box is passed over and the search goes on, so a later child
    // can still answer. Null means that nothing here can be tapped at the moment.
    for (auto* clickable : object.GetComponentsInChildren<World::Hotel::ClickableObj>()) {
        if (!nameHas.empty() && clickable->gameObject().name().find(nameHas) == std::string::npos) continue;
        auto* box = clickable->GetComponent<Platform::BoxCollider2D>();
        if (box && box->enabled()) return box;
    }
    return nullptr;
}

// Accepts a null box, so callers can pass the result of TapBox straight in; `what` serves only to
// word the reason.
ClickPoint OnScreen(const Platform::BoxCollider2D* box, const char* what) {
    if (!box) return {std::nullopt, std::string(what) + " shows no tap box now"};
    const Platform::Camera* camera = Platform::Camera::main();
    if (!camera) return {std::nullopt, "no camera shows the scene"};
    // The box's offset is in the object's own space, so it goes through the transform, which adds
    // the object's position, rotation and scale.
    const Platform::Vector3 world = box->transform().TransformPoint({box->offset.x, box->offset.y, 0});
    const Platform::Vector3 screen = camera->WorldToScreenPoint(world);
    return {Platform::Vector2{screen.x, screen.y}, {}};
}

// The whole text must be a number: "12" gives 12, "12a" gives nothing. Empty text needs its own
// test, because strtol then stops at the terminator just as it does after a good number.
std::optional<int> Number(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end) return std::nullopt;
    return int(value);
}

}  // namespace

// The answer holds for this moment only: guests move and boxes get switched on and off, so look
// the point up again just before each tap.
ClickPoint FindClickPoint(Model::Game::Game& game, const std::string& target) {
    // Splits at the first colon: "guest:12" gives the kind "guest" and the value "12", and any
    // further colons stay in the value.
    const auto colon = target.find(':');
    if (colon == std::string::npos) return {std::nullopt, "a target is KIND:NAME"};
    const std::string kind = target.substr(0, colon), value = target.substr(colon + 1);
    World::Hotel::Hotels::HotelObj* hotel = game.hotel.Get();
    if (!hotel) return {std::nullopt, "no hotel is loaded"};
    if (kind == "guest") {
        const auto id = Number(value);
        for (const auto& guest : game.guests.all) {
            // A guest who has no scene object is skipped, and so is every guest when the value is
            // not a number; both end in the reason below.
            if (id && guest->id() == *id && guest->obj) return OnScreen(TapBox(guest->obj->gameObject()), "the guest");
        }
        return {std::nullopt, "no such guest in the level now"};
    }
    if (kind == "room") {
        const auto id = Number(value);
        // Rooms are searched before capsules, so a room wins if the two share an id.
        for (const auto& room : hotel->rooms)
            if (room && id && room->id() == *id) return OnScreen(TapBox(room->gameObject()), "the room");
        for (const auto& capsule : hotel->sleepCapsules)
            if (capsule && id && capsule->id() == *id) return OnScreen(TapBox(capsule->gameObject()), "the capsule");
        return {std::nullopt, "no such room or capsule"};
    }
    if (kind == "seat") {
        const auto id = Number(value);
        for (const auto& place : hotel->orderPlaces)
            if (place && id && place->id() == *id) return OnScreen(TapBox(place->gameObject()), "the order place");
        return {std::nullopt, "no such order place"};
    }
    if (kind == "station") {
        for (auto* station : hotel->gameObject().GetComponentsInChildren<World::Hotel::Entities::CommonEntityObj>()) {
            // Station ids carry the hotel's two-letter prefix ("esSandwichMaker"); the
            // station's object is named without it.
            const std::string& name = station->gameObject().name();
            // "esSandwichMaker" has 15 characters and "SandwichMaker" 13, so the text from index 2
            // on is compared. The prefix itself is not checked. The length test must come first:
            // it ensures that index 2 exists, as compare throws when it starts past the end.
            if (name == value || (value.size() == name.size() + 2 && value.compare(2, std::string::npos, name) == 0))
                return OnScreen(TapBox(station->gameObject()), "the station");
        }
        return {std::nullopt, "the hotel has no such station"};
    }
    // Any other desk value falls through to "unknown target".
    if (kind == "desk" && (value == "checkIn" || value == "checkOut")) {
        if (!hotel->receptionDesk) return {std::nullopt, "the hotel has no reception desk"};
        // Both boxes hang under the one desk object, so the name picks the right one.
        return OnScreen(TapBox(hotel->receptionDesk->gameObject(), value == "checkIn" ? "CheckIn" : "CheckOut"),
                        "the desk");
    }
    return {std::nullopt, "unknown target " + target};
}

// Gives nothing for a null component, for one that is inactive itself or through a parent, and for
// one whose transform is not a RectTransform.
std::optional<Platform::Vector2> InterfaceCentre(const Platform::Component* c) {
    if (!c || !c->gameObject().activeInHierarchy()) return std::nullopt;
    const auto* rect = dynamic_cast<const Platform::RectTransform*>(&c->transform());
    if (!rect) return std::nullopt;
    Platform::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const Platform::Rect world = Platform::BoundsOfCorners(corners);
    const Platform::Rect view = Platform::RenderPhase::MainView().world;
    // Takes the centre as a fraction of the main view and scales it to pixels. With a view from x
    // = -8, 16 wide, on a screen 960 wide, a centre at 4 gives (4 + 8) / 16 * 960 = 720.
    return Platform::Vector2{(world.x + world.width / 2 - view.x) / view.width * float(Platform::Screen::width()),
                             (world.y + world.height / 2 - view.y) / view.height * float(Platform::Screen::height())};
}

void PushTap(Platform::Window& window, Platform::Vector2 at) {
    using Kind = Platform::WindowPointerEvent::Kind;
    // The move comes first, so the pointer is already at the spot when the press arrives. All
    // three events are only queued here; the press and release share one point, so it is no drag.
    window.PushPointer({Kind::move, at, 0, 0});
    window.PushPointer({Kind::down, at, 0, 0});
    window.PushPointer({Kind::up, at, 0, 0});
}

}  // namespace HotelApp

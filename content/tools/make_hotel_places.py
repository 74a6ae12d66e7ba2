#!/usr/bin/env python3
"""Writes the drawn places of the eight hotels: the rooms, sleep capsules, order
places, reception desk and stations of each hotel scene get their tap targets (a
child "Clickable" with a box collider) and, per upgrade tier, their pictures.

The scene files (content/resources/Hotels/) are edited in place as text: only the
objects of the places change, the rest of each file stays as written.

Run from anywhere: python3 content/tools/make_hotel_places.py
"""
import json
import os

import scene_text

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
SCENES = os.path.join(CONTENT, "resources", "Hotels")

HOTEL_FILES = {
    1: "Hotel-01-Zorod", 2: "Hotel-02-RoZaze", 3: "Hotel-03-DododudCastle", 4: "Hotel-04-RovOvaraz",
    5: "Hotel-05-ZudevIdadid", 6: "Hotel-06-RazavozaRuzada", 7: "Hotel-07-ZirarEzorev", 8: "Hotel-08-Zadivirerevu",
}

STATION_TYPES = {"CommonEntityObj", "FactoryObj", "ConveyorObj", "FireplaceObj", "LuggageRackObj", "ShowObj",
                 "SleepCapsuleButtonObj", "StockpileEntityObj", "ValetParkingObj", "CameraEntityObj"}

# Tap areas of stations: (width, height, centre x, centre y) in the station's own units.
STATION_BOX = (1.5, 1.6, 0.0, 0.55)
STATION_BOXES = {
    "LuggageRack": (1.4, 1.6, 0.0, 0.5),
    "Show": (2.6, 2.4, 0.0, 1.0),
    "Parking": (2.8, 1.6, 0.0, 0.5),
    "PhotoCamera": (1.2, 1.8, 0.0, 0.7),
    "SleepCapsuleButton": (1.0, 1.2, 0.0, 0.4),
    "Fireplace": (1.2, 1.6, 0.0, 0.6),
    "Firebox": (0.9, 1.2, 0.0, 0.4),
}
# Stations that are only a look: no entity, so no tap.
LOOK_ONLY = {(6, "Kitchen")}


def r(x):
    return round(x, 3)


def clickable(width, height, x, y):
    return {"name": "Clickable", "position": [r(x), r(y)],
            "components": [{"type": "BoxCollider2D", "size": [r(width), r(height)]}, {"type": "ClickableObj"}]}


class Hotel:
    def __init__(self, hotel_id):
        self.id = hotel_id
        self.path = os.path.join(SCENES, HOTEL_FILES[hotel_id] + ".json")
        with open(self.path) as f:
            self.original = f.read()
        self.scene = scene_text.SceneText(self.original)
        self.data = json.loads(self.original)
        root = self.data["objects"][0]
        self.root_component = root["components"][0]

    def refs(self, field):
        value = self.root_component.get(field) or []
        return [v["ref"] for v in value]

    def objects_with(self, types):
        """(path, object, component) of every object under the hotel root with one of the types."""
        found = []

        def walk(obj, path):
            for comp in obj.get("components", []):
                if comp["type"] in types:
                    found.append((path, obj, comp))
            for child in obj.get("children", []):
                walk(child, path + "/" + child["name"])

        root = self.data["objects"][0]
        walk(root, root["name"])
        return found

    def write(self):
        json.loads(self.scene.text)
        if self.scene.text != self.original:
            with open(self.path, "w") as f:
                f.write(self.scene.text)
            return True
        return False


def add_tap(hotel, path, type_name, field, box):
    hotel.scene.set_child(path, clickable(*box))
    hotel.scene.set_field(path, type_name, field, {"ref": path + "/Clickable"})


def make_places(hotel):
    for path in hotel.refs("rooms"):
        # The room's floor (2.6 x 3.8 around its origin) and its back wall above.
        add_tap(hotel, path, "RoomObj", "clickableBox", (2.6, 5.8, 0.0, 0.7))
    for path in hotel.refs("sleepCapsules"):
        add_tap(hotel, path, "SleepCapsuleObj", "clickableBox", (1.8, 1.6, 0.1, 0.3))
    for path in hotel.refs("orderPlaces"):
        place = hotel.scene.require(path)
        name = place.scalar("name")
        box = (3.0, 2.6, 0.0, -0.6) if name == "Pool" else (1.4, 1.8, 0.0, 0.5)
        add_tap(hotel, path, "OrderPlaceObj", "clickableBox", box)
    make_desk_taps(hotel, hotel.root_component["receptionDesk"]["ref"])
    for path, obj, comp in hotel.objects_with(STATION_TYPES):
        if (hotel.id, obj["name"]) in LOOK_ONLY:
            continue
        add_tap(hotel, path, comp["type"], "clickableBox", STATION_BOXES.get(obj["name"], STATION_BOX))


def make_desk_taps(hotel, path):
    """The two sides of the desk: check-in at Zidudi's check-in point, check-out at hers."""
    desk = next(o for p, o, c in hotel.objects_with({"ReceptionDeskObj"}) if p == path)
    points = {c["name"]: c["position"] for c in desk.get("children", []) if "position" in c}
    for side, point in (("CheckInBox", "CheckIn"), ("CheckOutBox", "CheckOut")):
        x, y = points[point]
        child = clickable(1.8, 2.4, x, y - 0.5)
        child["name"] = side
        hotel.scene.set_child(path, child)
    hotel.scene.set_field(path, "ReceptionDeskObj", "checkInClickableBox", {"ref": path + "/CheckInBox"})
    hotel.scene.set_field(path, "ReceptionDeskObj", "checkOutClickableBox", {"ref": path + "/CheckOutBox"})


def main():
    for hotel_id in sorted(HOTEL_FILES):
        hotel = Hotel(hotel_id)
        make_places(hotel)
        changed = hotel.write()
        print("%s: %s" % (HOTEL_FILES[hotel_id], "written" if changed else "unchanged"))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Marks in the eight hotel scenes the objects the tutorial's lessons point at, from
the one table of highlight ids (highlight_table.py): each bound room, the places at
the reception where the first guests stand, the check-in queue, where guests come in,
and the stations and order places. A mark is a child object "Highlight.NAME" with a
HighlightElementId naming the id and the box (scene units, centred on the mark) the
highlight cuts out; it is active with its object, so a station not bought yet is not
on screen.

The scene files are edited in place as text, as make_hotel_places.py edits them; run
this after it. Run from anywhere: python3 content/tools/make_highlight_marks.py"""
import json
import os

import highlight_table
import scene_text

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(os.path.dirname(HERE), "resources", "Hotels")
HOTEL_FILES = {
    1: "Hotel-01-Zorod", 2: "Hotel-02-RoZaze", 3: "Hotel-03-DododudCastle", 4: "Hotel-04-RovOvaraz",
    5: "Hotel-05-ZudevIdadid", 6: "Hotel-06-RazavozaRuzada", 7: "Hotel-07-ZirarEzorev", 8: "Hotel-08-Zadivirerevu",
}
PREFIX = "Highlight."

# Boxes (width, height) and their centres from the marked object, in scene units.
ROOM_BOX = ((2.7, 4.2), (0.0, 0.9))      # the bed, the floor and the guest at the door
GUEST_BOX = ((1.4, 2.1), (0.0, 0.85))    # a guest standing on the spot
QUEUE_SPACING = 1.1                       # from one waiting guest to the next
STATION_BOX = ((1.7, 1.9), (0.0, 0.7))
STATION_BOXES = {"Show": ((2.8, 2.6), (0.0, 1.0)), "Parking": ((3.0, 1.8), (0.0, 0.5)),
                 "LuggageRack": ((1.6, 1.8), (0.0, 0.5)), "Firebox": ((1.1, 1.4), (0.0, 0.4)),
                 "SleepCapsuleButton": ((1.2, 1.4), (0.0, 0.4)), "Kitchen": ((2.4, 2.2), (0.0, 0.9))}
PLACE_BOX = ((2.0, 2.4), (0.0, 0.8))


def r(x):
    return round(x, 3)


class Scene:
    def __init__(self, hotel_id):
        self.id = hotel_id
        self.path = os.path.join(SCENES, HOTEL_FILES[hotel_id] + ".json")
        with open(self.path) as f:
            self.original = f.read()
        self.text = scene_text.SceneText(self.original)
        self.data = json.loads(self.original)
        self.root_component = self.data["objects"][0]["components"][0]

    def refs(self, field):
        return [v["ref"] for v in self.root_component.get(field) or []]

    def find(self, path):
        level, obj = self.data["objects"], None
        for name in path.split("/"):
            obj = next((o for o in level if o["name"] == name), None)
            if obj is None:
                return None
            level = obj.get("children", [])
        return obj

    def component(self, path, type_name):
        obj = self.find(path)
        return next((c for c in obj.get("components", []) if c.get("type") == type_name), None) if obj else None

    def clear_marks(self):
        for path in self.marked_paths():
            for child in list(self.find(path).get("children", [])):
                if child["name"].startswith(PREFIX):
                    self.text.remove_child(path, child["name"])

    def marked_paths(self):
        found = []

        def walk(obj, path):
            if any(c["name"].startswith(PREFIX) for c in obj.get("children", [])):
                found.append(path)
            for c in obj.get("children", []):
                walk(c, path + "/" + c["name"])
        for o in self.data["objects"]:
            walk(o, o["name"])
        return found

    def mark(self, path, name, box):
        (w, h), (x, y) = box
        child = {"name": PREFIX + name, "position": [r(x), r(y)],
                 "components": [highlight_table.scene_mark(name, (w, h))]}
        self.text.set_child(path, child)



def queue_path(scene, order):
    for path in scene.refs("guestQueueInfos"):
        info = scene.component(path, "GuestSimpleQueueInfo") or scene.component(path, "GuestAdvancedQueueInfo")
        if info and order in info.get("orderTypes", []):
            return path, info
    return None, None


def mark_scene(scene):
    rooms = scene.refs("rooms")
    for name, binding in highlight_table.bindings("room"):
        index = binding[1].get(scene.id)
        if index is not None and rooms:
            scene.mark(rooms[index], name, ROOM_BOX)
    for name, binding in highlight_table.bindings("desk"):
        path, info = queue_path(scene, {"CheckIn": "checkIn", "CheckOut": "checkOut"}[binding[1]])
        if path:
            scene.mark(info["headPos"]["ref"], name, GUEST_BOX)
    for name, binding in highlight_table.bindings("queue"):
        path, info = queue_path(scene, "checkIn")
        if path:
            # The head and the two guests behind it, who stand on the queue's side.
            step = -QUEUE_SPACING if info.get("dir") == "left" else QUEUE_SPACING
            (w, h), (x, y) = GUEST_BOX
            scene.mark(info["headPos"]["ref"], name, ((w + 2 * QUEUE_SPACING, h), (x + step, y)))
    for name, _ in highlight_table.bindings("spawn"):
        spawn = scene.root_component.get("guestSpawnPoint")
        if spawn:
            scene.mark(spawn["ref"], name, GUEST_BOX)
    for name, binding in highlight_table.bindings("station"):
        below = binding[1].get(scene.id)
        if below and scene.find("Hotel/Stations/" + below):
            last = below.rsplit("/", 1)[-1]
            scene.mark("Hotel/Stations/" + below, name, STATION_BOXES.get(last, STATION_BOX))
        elif below:
            raise SystemExit("%s: no station %s for %s" % (HOTEL_FILES[scene.id], below, name))
    for name, binding in highlight_table.bindings("place"):
        below = binding[1].get(scene.id)
        if below:
            path = next(p for p in scene.refs("orderPlaces") if p.endswith("/" + below))
            scene.mark(path, name, PLACE_BOX)


def outputs():
    """Every file the script writes: its path -> its text."""
    files = {}
    for hotel_id in sorted(HOTEL_FILES):
        scene = Scene(hotel_id)
        scene.clear_marks()
        mark_scene(scene)
        files[scene.path] = scene.text.text
    return files


def main():
    for path, text in outputs().items():
        with open(path) as f:
            same = f.read() == text
        if not same:
            with open(path, "w") as f:
                f.write(text)
        print("%s: %s" % (os.path.basename(path), "unchanged" if same else "written"))


if __name__ == "__main__":
    main()

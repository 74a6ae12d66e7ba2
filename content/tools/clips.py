"""Building animation clips of the cut-out skeletons as data: keys per bone and slot,
merged from poses, in the skeleton JSON form (times in seconds, translations in
scene units, angles in degrees).
"""
import copy

PX = 200.0  # pixels of the figures' pictures to the scene unit


def u(px):
    return round(px / PX, 4)


class Clip:
    def __init__(self, name, duration):
        self.name = name
        self.duration = duration
        self.bones = {}
        self.slots = {}

    def rot(self, bone, *keys):
        self.bones.setdefault(bone, {})["rotate"] = [[t, a] for t, a in keys]
        return self

    def move(self, bone, *keys):
        """Keys (t, x px, y px)."""
        self.bones.setdefault(bone, {})["translate"] = [[t, u(x), u(y)] for t, x, y in keys]
        return self

    def scale(self, bone, *keys):
        self.bones.setdefault(bone, {})["scale"] = [[t, x, y] for t, x, y in keys]
        return self

    def show(self, slot, *keys):
        """Attachment keys (t, name or None)."""
        self.slots.setdefault(slot, {})["attachment"] = [[t, n] for t, n in keys]
        return self

    def colour(self, slot, *keys):
        self.slots.setdefault(slot, {})["color"] = [[t, r, g, b, a] for t, r, g, b, a in keys]
        return self

    def drop(self, *bones):
        for b in bones:
            self.bones.pop(b, None)
        return self

    def take(self, other, bones=None, slots=True):
        """Copies another clip's keys (all bones, or the named ones), scaled to this
        clip's length when the lengths differ."""
        k = self.duration / other.duration if other.duration else 1
        for b, channels in other.bones.items():
            if bones is not None and b not in bones:
                continue
            self.bones[b] = {c: [[round(key[0] * k, 4)] + key[1:] for key in keys] for c, keys in channels.items()}
        if slots:
            for s, channels in other.slots.items():
                self.slots[s] = {c: [[round(key[0] * k, 4)] + key[1:] for key in keys] for c, keys in channels.items()}
        return self

    def copy(self, name, duration=None):
        c = Clip(name, duration or self.duration)
        c.take(self)
        return c

    def data(self, known_bones, known_slots):
        bones = {b: v for b, v in self.bones.items() if b in known_bones}
        slots = {s: v for s, v in self.slots.items() if s in known_slots}
        out = {"name": self.name, "duration": self.duration}
        if bones:
            out["bones"] = copy.deepcopy(bones)
        if slots:
            out["slots"] = copy.deepcopy(slots)
        return out


def loop_keys(duration, values):
    """Evenly spaced keys over the clip, the first value repeated at the end."""
    n = len(values)
    return [(round(duration * i / n, 4), v) for i, v in enumerate(values)] + [(duration, values[0])]

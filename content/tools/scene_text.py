"""Edits a hand-written hotel scene file in place as text: only the spans that change
are rewritten, so the file keeps its layout and other scripts' edits to other parts
of it merge cleanly.

A scene is parsed into nodes that know where their text starts and ends. Objects are
found by their path of names ("Hotel/Rooms/Room1"); a component of an object by its
type. Fields and children are set (replaced when present, appended otherwise) or
removed. Every edit re-parses the text, so spans are always fresh.
"""
import json
import re


class Node:
    def __init__(self, kind, start, end, value=None):
        self.kind = kind          # "object", "array" or "scalar"
        self.start = start        # offset of the first character
        self.end = end            # offset after the last character
        self.value = value        # scalar: its value
        self.members = []         # object: (key, key start, value node)
        self.items = []           # array: value nodes

    def get(self, key):
        for k, _, v in self.members:
            if k == key:
                return v
        return None

    def scalar(self, key):
        node = self.get(key)
        return node.value if node is not None and node.kind == "scalar" else None


_WS = re.compile(r"[ \t\r\n]*")
_SCALAR = re.compile(r'"(?:[^"\\]|\\.)*"|-?\d+(?:\.\d+)?(?:[eE][+-]?\d+)?|true|false|null')


def parse(text):
    node, pos = _parse_value(text, _skip(text, 0))
    if _skip(text, pos) != len(text):
        raise ValueError("text after the scene's value at %d" % pos)
    return node


def _skip(text, pos):
    return _WS.match(text, pos).end()


def _parse_value(text, pos):
    c = text[pos]
    if c == "{":
        node = Node("object", pos, None)
        pos = _skip(text, pos + 1)
        if text[pos] == "}":
            node.end = pos + 1
            return node, pos + 1
        while True:
            key_match = _SCALAR.match(text, pos)
            key_start = pos
            key = json.loads(key_match.group(0))
            pos = _skip(text, key_match.end())
            assert text[pos] == ":", "expected ':' at %d" % pos
            value, pos = _parse_value(text, _skip(text, pos + 1))
            node.members.append((key, key_start, value))
            pos = _skip(text, pos)
            if text[pos] == ",":
                pos = _skip(text, pos + 1)
                continue
            assert text[pos] == "}", "expected '}' at %d" % pos
            node.end = pos + 1
            return node, pos + 1
    if c == "[":
        node = Node("array", pos, None)
        pos = _skip(text, pos + 1)
        if text[pos] == "]":
            node.end = pos + 1
            return node, pos + 1
        while True:
            value, pos = _parse_value(text, pos)
            node.items.append(value)
            pos = _skip(text, pos)
            if text[pos] == ",":
                pos = _skip(text, pos + 1)
                continue
            assert text[pos] == "]", "expected ']' at %d" % pos
            node.end = pos + 1
            return node, pos + 1
    m = _SCALAR.match(text, pos)
    if not m:
        raise ValueError("unexpected text at %d: %r" % (pos, text[pos:pos + 20]))
    return Node("scalar", pos, m.end(), json.loads(m.group(0))), m.end()


def dumps(value, indent, width=110):
    """JSON in the files' style: a value on one line when it fits, else one member
    or item per line."""
    line = json.dumps(value, separators=(", ", ": "))
    if len(line) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return line
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        parts = ["%s%s: %s" % (pad, json.dumps(k), dumps(v, indent + 2, width)) for k, v in value.items()]
        return "{\n" + ",\n".join(parts) + "\n" + " " * indent + "}"
    parts = [pad + dumps(v, indent + 2, width) for v in value]
    return "[\n" + ",\n".join(parts) + "\n" + " " * indent + "]"


class SceneText:
    def __init__(self, text):
        self.text = text

    @property
    def root(self):
        return parse(self.text)

    # --- Finding
    def find(self, path):
        """The object node at the path of names, or None."""
        names = path.split("/")
        level = self.root.get("objects")
        node = None
        for name in names:
            node = None
            if level is None:
                return None
            for item in level.items:
                if item.scalar("name") == name:
                    node = item
                    break
            if node is None:
                return None
            level = node.get("children")
        return node

    def require(self, path):
        node = self.find(path)
        if node is None:
            raise KeyError("no object " + path)
        return node

    def component(self, path, type_name):
        comps = self.require(path).get("components")
        if comps is not None:
            for c in comps.items:
                if c.scalar("type") == type_name:
                    return c
        raise KeyError("%s has no %s" % (path, type_name))

    # --- Low-level edits
    def _indent_of(self, pos):
        line_start = self.text.rfind("\n", 0, pos) + 1
        return len(self.text[line_start:pos]) - len(self.text[line_start:pos].lstrip(" "))

    def _replace(self, start, end, new):
        self.text = self.text[:start] + new + self.text[end:]

    def _append_member(self, obj, key, value):
        """Adds a member at the end of an object, on its own line when the object is
        written one member per line."""
        if not obj.members:
            indent = self._indent_of(obj.start)
            self._replace(obj.start, obj.end, "{%s: %s}" % (json.dumps(key), dumps(value, indent)))
            return
        last = obj.members[-1]
        multiline = "\n" in self.text[obj.start:last[1]]
        if multiline:
            indent = self._indent_of(last[1])
            new = ",\n%s%s: %s" % (" " * indent, json.dumps(key), dumps(value, indent))
        else:
            new = ", %s: %s" % (json.dumps(key), dumps(value, self._indent_of(last[1])))
        self._replace(last[2].end, last[2].end, new)

    def _append_item(self, arr, value):
        if not arr.items:
            indent = self._indent_of(arr.start)
            self._replace(arr.start, arr.end, "[\n%s%s\n%s]" % (" " * (indent + 2), dumps(value, indent + 2),
                                                              " " * indent))
            return
        last = arr.items[-1]
        multiline = "\n" in self.text[arr.start:last.start]
        if multiline:
            indent = self._indent_of(last.start)
            new = ",\n%s%s" % (" " * indent, dumps(value, indent))
        else:
            # Written as a later replacement writes it, so a second run changes nothing.
            new = ", " + dumps(value, self._indent_of(last.start))
        self._replace(last.end, last.end, new)

    def _remove_member(self, obj, key):
        for i, (k, key_start, value) in enumerate(obj.members):
            if k != key:
                continue
            if i > 0:
                start, end = obj.members[i - 1][2].end, value.end
            elif len(obj.members) > 1:
                start, end = key_start, obj.members[1][1]
            else:
                start, end = key_start, value.end
            self._replace(start, end, "")
            return True
        return False

    def _remove_item(self, arr, index):
        item = arr.items[index]
        if index > 0:
            start, end = arr.items[index - 1].end, item.end
        elif len(arr.items) > 1:
            start, end = item.start, arr.items[1].start
        else:
            start, end = item.start, item.end
        self._replace(start, end, "")

    # --- Edits
    def set_field(self, path, type_name, key, value):
        comp = self.component(path, type_name)
        node = comp.get(key)
        if node is not None:
            self._replace(node.start, node.end, dumps(value, self._indent_of(node.start)))
        else:
            self._append_member(comp, key, value)

    def remove_field(self, path, type_name, key):
        self._remove_member(self.component(path, type_name), key)

    def add_component(self, path, component, first=False):
        """Sets the object's component of that type (replacing one there); a new one
        goes last, or first (so that it wakes before the others)."""
        obj = self.require(path)
        comps = obj.get("components")
        if comps is None:
            self._append_member(obj, "components", [component])
            return
        for c in comps.items:
            if c.scalar("type") == component["type"]:
                self._replace(c.start, c.end, dumps(component, self._indent_of(c.start)))
                return
        if first and comps.items:
            head = comps.items[0]
            multiline = "\n" in self.text[comps.start:head.start]
            indent = self._indent_of(head.start)
            sep = (",\n" + " " * indent) if multiline else ", "
            self._replace(head.start, head.start, dumps(component, indent) + sep)
            return
        self._append_item(comps, component)

    def set_child(self, path, child):
        """Sets the object's child of that name (replacing one there), keeping its place."""
        obj = self.require(path)
        children = obj.get("children")
        if children is None:
            self._append_member(obj, "children", [child])
            return
        for item in children.items:
            if item.scalar("name") == child["name"]:
                self._replace(item.start, item.end, dumps(child, self._indent_of(item.start)))
                return
        self._append_item(children, child)

    def remove_child(self, path, name):
        obj = self.require(path)
        children = obj.get("children")
        if children is None:
            return False
        for i, item in enumerate(children.items):
            if item.scalar("name") == name:
                self._remove_item(children, i)
                return True
        return False

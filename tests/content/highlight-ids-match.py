#!/usr/bin/env python3
"""Fails when the table of highlight ids (content/tools/highlight_table.py) and the
enum the game names them by (src/common/HighlightElemId.h) differ in a name or a value,
or when an interface template lacks a mark the table binds in it.
usage: highlight-ids-match.py"""
import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def main():
    sys.path.insert(0, os.path.join(ROOT, "content", "tools"))
    import highlight_table
    with open(os.path.join(ROOT, "src", "common", "HighlightElemId.h")) as f:
        enum = {name: int(value) for name, value in re.findall(r"^\s+(\w+) = (-?\d+),", f.read(), re.M)}
    table = {name: entry[0] for name, entry in highlight_table.TABLE.items()}
    problems = ["%s: %s in the enum, %s in the table" % (name, enum.get(name), table.get(name))
                for name in sorted(set(enum) | set(table)) if enum.get(name) != table.get(name)]
    for name, (value, binding) in highlight_table.TABLE.items():
        if binding[0] != "ui":
            continue
        with open(os.path.join(ROOT, "content", "resources", binding[1] + ".json")) as f:
            level, found = json.load(f)["objects"][0].get("children", []), None
        for part in binding[2].split("/"):
            found = next((o for o in level if o["name"] == part), None)
            level = found.get("children", []) if found else []
        marks = [c.get("elementId") for c in (found or {}).get("components", []) if c["type"] == "HighlightElementId"]
        if value not in marks:
            problems.append("%s: no mark on %s of %s" % (name, binding[2], binding[1]))
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

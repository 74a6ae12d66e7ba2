#!/usr/bin/env python3
"""Fails when a content script would write something other than the committed files:
each named script of content/tools gives its files through outputs() (path -> text).
usage: scripts-match.py SCRIPT..."""
import importlib
import os
import sys

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "tools")


def main(names):
    sys.path.insert(0, os.path.normpath(TOOLS))
    differing = []
    for name in names:
        for path, text in importlib.import_module(name).outputs().items():
            committed = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if committed != text:
                differing.append("%s: %s is not what it writes" % (name, os.path.relpath(path, TOOLS)))
    for line in differing:
        print(line)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

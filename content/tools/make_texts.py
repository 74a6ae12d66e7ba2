#!/usr/bin/env python3
"""Writes content/secure/texts.csv from the translations in content/tools/texts/.

Each line of a .txt file there is one text: the key, then its text in en, ru,
de, fr, es, pt, it and pl, separated by " ^ " (lines starting with "#" are
comments). A plural text lists its forms separated by "|", as many as the
language's plural rule has. Lines of the form "=key ^ other.key" reuse the texts
of another key, and "=key ^ @name" the texts of a snippet defined by a line
"@name ^ en ^ ru ^ ...", which is not itself written to the table. Keys that end
in blanks in the registry are written here without them.

The script checks the table before writing it: every key of the text id
registry and every key built from the design tables is present, every cell is
filled and differs from English (unless the key is listed in SAME_AS_ENGLISH),
plural texts have the right number of forms and texts have the parameters their
key asks for."""

import csv
import io
import os
import re
import sys

from text_registry import REGISTRY_KEYS, parameter_count
from builder_keys import builder_keys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LANGS = ["en", "ru", "de", "fr", "es", "pt", "it", "pl"]
PLURAL_FORMS = {"en": 2, "ru": 3, "de": 2, "fr": 2, "es": 2, "pt": 2, "it": 2, "pl": 3}
SEPARATOR = " ^ "

# Cells that are rightly written the same as in English in some language
# (names and words the language uses as they are).
SAME_AS_ENGLISH = {"LevelWinScreen.likes": ("de",),
                   # the upgrades: the button that opens them and the popup's title, one word
                   "Universal.upgrades": ("de",), "UpgradePopup.title": ("de",)}


def read_sources():
    texts = {}
    snippets = {}
    aliases = []
    for name in sorted(os.listdir(os.path.join(HERE, "texts"))):
        if not name.endswith(".txt"):
            continue
        path = os.path.join(HERE, "texts", name)
        with open(path, encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                where = "%s:%d" % (name, number)
                parts = line.split(SEPARATOR)
                if line.startswith("@"):
                    if len(parts) != 1 + len(LANGS):
                        raise SystemExit("%s: %d cells instead of %d" % (where, len(parts), 1 + len(LANGS)))
                    if parts[0] in snippets:
                        raise SystemExit("%s: snippet %r given twice" % (where, parts[0]))
                    snippets[parts[0]] = [p.strip() for p in parts[1:]]
                    continue
                if line.startswith("="):
                    if len(parts) != 2:
                        raise SystemExit("%s: an alias names two keys" % where)
                    aliases.append((parts[0][1:], parts[1].strip(), where))
                    continue
                if len(parts) != 1 + len(LANGS):
                    raise SystemExit("%s: %d cells instead of %d" % (where, len(parts), 1 + len(LANGS)))
                key = parts[0]
                if key in texts:
                    raise SystemExit("%s: key %r given twice" % (where, key))
                texts[key] = [p.strip() for p in parts[1:]]
    for key, other, where in aliases:
        if other in snippets:
            texts[key] = list(snippets[other])
            continue
        if other not in texts:
            raise SystemExit("%s: %r reuses unknown key %r" % (where, key, other))
        if key in texts:
            raise SystemExit("%s: key %r given twice" % (where, key))
        texts[key] = list(texts[other])
    # Keys whose registry form ends in blanks.
    padded = {key.rstrip(" "): key for key in REGISTRY_KEYS if key != key.rstrip(" ")}
    return {padded.get(key, key): cells for key, cells in texts.items()}


# The level's number the game fills in after the word "level" stays on that word's
# line: a no-break space joins them ("level 5" is never broken before the 5).
LEVEL_NUMBER = re.compile(r"\b(level|уровень|уровне|уровня|niveau|nivel|fase|livello|poziom) (\{\d\})",
                          re.IGNORECASE)


# An achievement's count stays on the line of the word before it too ("Win 15 levels"
# is broken after the 15 if at all, never before it).
COUNT = re.compile(r"(?<=[^\W\d_]) (\{\d\})")


def keep_numbers_with_words(texts):
    for key, cells in texts.items():
        cells[:] = [LEVEL_NUMBER.sub("\\1\u00a0\\2", cell) for cell in cells]
        if key.startswith("Achievement.") and ".description" in key:
            cells[:] = [COUNT.sub("\u00a0\\1", cell) for cell in cells]


def check(texts, required):
    problems = []
    for key in required:
        if key not in texts:
            problems.append("missing key %r" % key)
    known = set(required)
    for key in texts:
        if key not in known:
            problems.append("key %r is neither a registry key nor a built one" % key)
    for key, cells in texts.items():
        plural = key.rstrip(" ").endswith("Plural$1")
        count = parameter_count(key)
        english = cells[0]
        for lang, cell in zip(LANGS, cells):
            if not cell:
                problems.append("%s [%s]: empty" % (key, lang))
                continue
            if lang != "en" and cell == english and lang not in SAME_AS_ENGLISH.get(key, ()):
                problems.append("%s [%s]: same as English: %r" % (key, lang, cell))
            forms = cell.split("|")
            if plural and len(forms) != PLURAL_FORMS[lang]:
                problems.append("%s [%s]: %d plural forms instead of %d" % (key, lang, len(forms), PLURAL_FORMS[lang]))
            for n in range(1, 4):
                placeholder = "{%d}" % n
                present = placeholder in cell
                if n <= count and not present:
                    problems.append("%s [%s]: lacks %s" % (key, lang, placeholder))
                if n > count and present:
                    problems.append("%s [%s]: has %s but its key takes none" % (key, lang, placeholder))
    return problems


def write(texts, path):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    writer.writerow(["key"] + LANGS)
    for key in sorted(texts):
        writer.writerow([key] + texts[key])
    with open(path, "w", encoding="utf-8", newline="") as target:
        target.write(out.getvalue())


def main():
    texts = read_sources()
    keep_numbers_with_words(texts)
    required = list(REGISTRY_KEYS) + builder_keys(os.path.join(ROOT, "content", "secure"))
    problems = check(texts, required)
    if problems:
        for problem in problems:
            print(problem, file=sys.stderr)
        raise SystemExit("%d problems; texts.csv not written" % len(problems))
    write(texts, os.path.join(ROOT, "content", "secure", "texts.csv"))
    print("texts.csv: %d texts" % len(texts))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Holds dist/web/contract.txt against the program and its page.

Every name one side calls on the other must be a line of the contract and
be defined where the line says; every line must be used. Prints what is
wrong and ends with status 1, else one line of what was checked.
Usage: contract-check.py SOURCE-DIR
"""

import pathlib
import re
import sys

source = pathlib.Path(sys.argv[1])
web = source / "dist" / "web"
wrong = []


def text(path):
    return (source / path).read_text(encoding="utf-8")


def every(pattern, paths):
    found = set()
    for path in paths:
        found.update(re.findall(pattern, path.read_text(encoding="utf-8")))
    return found


contract = {}
for number, line in enumerate(text("dist/web/contract.txt").splitlines(), 1):
    line = line.split("#")[0].strip()
    if not line:
        continue
    fields = line.split(None, 3)
    if len(fields) < 4:
        wrong.append(f"contract.txt:{number}: not kind, name, file and purpose: {line}")
        continue
    kind, name, where, _ = fields
    contract.setdefault(kind, {})[name] = where

page_scripts = sorted(web.glob("*.js"))
page_files = page_scripts + [web / "index.html"]
program = sorted((source / "system" / "wasm").glob("*.cpp"))


def compare(kind, used, what):
    listed = set(contract.get(kind, {}))
    for name in sorted(used - listed):
        wrong.append(f"{what} {name}, which contract.txt does not list as {kind}")
    for name in sorted(listed - used):
        wrong.append(f"contract.txt lists {kind} {name}, which nothing uses")


def defined(kind, pattern):
    for name, where in contract.get(kind, {}).items():
        if where != "Qt" and not re.search(pattern(re.escape(name)), text(where)):
            wrong.append(f"{kind} {name} is not defined in {where}")


# The page's functions the program calls: all are named addition..., so a
# misspelt one is caught too.
compare("page", every(r"\b(addition[A-Z]\w*)\b", program), "the program calls")
defined("page", lambda name: rf"window\.{name}\s*=")

# The program's functions and methods the page calls on its instance.
on_instance = every(r"\binstance\.(\w+)", page_scripts)
compare("export", {name[1:] for name in on_instance if name.startswith("_")},
        "the page calls the program's")
defined("export", lambda name: rf"EMSCRIPTEN_KEEPALIVE\s+void\s+{name}\s*\(")
compare("method", {name for name in on_instance if not name.startswith("_")},
        "the page calls the program's method")
defined("method", lambda name: rf"QT_WASM_EXTRA_EXPORTED_METHODS\s+\"[^\"]*\b{name}\b")

compare("entry", every(r"entryFunction:\s*(\w+)", page_scripts), "the page starts the program by")
defined("entry", lambda name: rf"qt_add_executable\(\s*{name.removesuffix('_entry')}\s")

# The program's options the page passes: the names the page knows, and the
# program's command line.
choices = text("dist/web/choices.js")
known = re.search(r"const known = \{([^}]*)\}", choices)
compare("argument", set(re.findall(r"(\w+):", known.group(1))) if known else set(),
        "the page passes the option")
for name in contract.get("argument", {}):
    if f'"--{name}' not in text("app/CommandLine.cpp"):
        wrong.append(f"the program's command line does not know --{name}")
kept = re.search(r"const choiceNames = /\^\(([\w|]+)\)\$/", text("dist/web/offline.js"))
if set(kept.group(1).split("|") if kept else []) != set(contract.get("argument", {})):
    wrong.append("the worker's choiceNames (offline.js) are not the arguments of contract.txt")

compare("placeholder", every(r"@([A-Z_]+)@", page_files), "the page's files hold the placeholder")
defined("placeholder", lambda name: rf"\b{name}\b(?!@)")

if wrong:
    for line in wrong:
        print(f"FAIL {line}")
    sys.exit(1)
print("PASS the program and the page call on each other only what contract.txt lists: "
      + ", ".join(f"{len(names)} {kind}" for kind, names in contract.items()))

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader finds in the running program, through AT-SPI: the
German names of the elements, the task as one sentence, and what the
picture shows. Presses Start as an assistive tool would, by its action."""
import re
import sys
import time

import pyatspi


def find_app():
    # A checked build with the sanitizers starts slowly.
    for _ in range(300):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "addition10":
                return app
        time.sleep(0.1)
    sys.exit("FAIL: the program never showed up on the accessibility bus")


def elements(node):
    yield node
    for i in range(node.childCount):
        yield from elements(node.getChildAtIndex(i))


# By the role itself: its name changes between AT-SPI versions ("push button"
# became "button").
def by(app, role, name):
    for node in elements(app):
        if node.getRole() == role and node.name == name:
            return node
    sys.exit(f"FAIL: no {role} named '{name}'")


app = find_app()
for role, name in [(pyatspi.ROLE_IMAGE, "Bild"), (pyatspi.ROLE_PUSH_BUTTON, "Start"),
                   (pyatspi.ROLE_PANEL, "Ausgangsmenge"), (pyatspi.ROLE_TEXT, "Antwort"),
                   (pyatspi.ROLE_TEXT, "Richtige"), (pyatspi.ROLE_RADIO_BUTTON, "8, 9")]:
    by(app, role, name)
picture = by(app, pyatspi.ROLE_IMAGE, "Bild")
if picture.description != "Startbild":
    sys.exit(f"FAIL: the start picture is described as '{picture.description}'")

start = by(app, pyatspi.ROLE_PUSH_BUTTON, "Start")
start.queryAction().doAction(0)
answer = by(app, pyatspi.ROLE_TEXT, "Antwort")
for _ in range(50):
    if answer.description:
        break
    time.sleep(0.1)
task = re.fullmatch(r"9 plus ([2-8]) gleich", answer.description)
if task is None:
    sys.exit(f"FAIL: the task reads '{answer.description}'")
if picture.description != "9 Plättchen im Zehnerfeld":
    sys.exit(f"FAIL: the task picture is described as '{picture.description}'")
print(f"PASS: names found; the task reads '{answer.description}'")

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A child plays a task by keys in the program on Wayland, with the number
pad beside it, where the compositor has an on-screen keyboard to offer.

The keys come through the X server that weston's output is a window of
(XTEST), as a keyboard's do; the program is judged from outside: the task,
the count and the pad by the screen reader's view (AT-SPI), the window
as a Wayland one and the on-screen keyboard by the compositor's own log
of what its clients asked for. The pad stands in for that keyboard: the
answer field must never ask for it.

Usage: wayland.py PROGRAM-PID WESTON-LOG SCREENSHOT
"""

import functools
import re
import sys

import pyatspi
from Xlib import X, XK, display
from Xlib.ext import xtest

import xprogram
from xprogram import fail

# The test waits for conditions; a compositor of its own starts slower than
# an X server, so the limit that ends a hang is longer.
until = functools.partial(xprogram.until, limit=90)


def elements(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from elements(child)


def find(app, role, name):
    for node in elements(app):
        if node.getRole() == role and node.name == name:
            return node
    return None


def program(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


class Keyboard:
    """Keys pressed on the X server, which weston hands to the window it
    has given the keyboard."""

    def __init__(self):
        self.server = display.Display()
        root = self.server.screen().root
        # weston's output is the server's one window; keys go where the
        # pointer rests, as there is no window manager.
        output = until("weston's output on the X server",
                       lambda: next((w for w in root.query_tree().children
                                     if w.get_attributes().map_state == X.IsViewable), None))
        self.output = output
        geometry = output.get_geometry()
        xtest.fake_input(self.server, X.MotionNotify, x=geometry.x + geometry.width // 2,
                         y=geometry.y + geometry.height // 2)
        self.server.sync()

    def tap(self, name):
        code = self.server.keysym_to_keycode(XK.string_to_keysym(name))
        xtest.fake_input(self.server, X.KeyPress, code)
        xtest.fake_input(self.server, X.KeyRelease, code)
        self.server.sync()

    def screenshot(self, path):
        geometry = self.output.get_geometry()
        image = self.output.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap,
                                      0xFFFFFFFF)
        pixels = bytearray()
        for i in range(0, len(image.data), 4):
            pixels += bytes((image.data[i + 2], image.data[i + 1], image.data[i]))
        with open(path, "wb") as out:
            out.write(b"P6 %d %d 255\n" % (geometry.width, geometry.height) + pixels)


def asked_for_a_keyboard(log):
    """What of the compositor's log says that a client asked for its
    on-screen keyboard, or that it brought the keyboard up."""
    with open(log, encoding="utf-8", errors="replace") as lines:
        return [line.strip() for line in lines
                if re.search(r"zwp_text_input_v\d+@\d+\.(activate|enable|show_input_panel)\(", line)
                or re.search(r"-> zwp_input_method_v\d+@\d+\.activate\(", line)]


def main():
    pid, log, shot = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    keys = Keyboard()
    app = until("the program on the accessibility bus", lambda: program(pid))
    start = until("the Start button", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Start"))
    until("the window, shown", lambda: showing(start))
    with open(log, encoding="utf-8", errors="replace") as lines:
        if " Addition 10-er Übergang : Auswahl" not in lines.read():
            fail("the window is no Wayland window of the compositor's")

    # Enter presses Start, as at a keyboard.
    keys.tap("Return")
    answer = until("the answer field", lambda: find(app, pyatspi.ROLE_TEXT, "Antwort"))
    task = until("the task", lambda: re.fullmatch(r"9 plus ([2-8]) gleich", answer.description))
    for digit in ("1", "2", "3", "OK", "Löschen"):
        if not showing(find(app, pyatspi.ROLE_PUSH_BUTTON, digit)):
            keys.screenshot(shot)
            fail(f"the pad's key {digit} is not shown beside the task")
    until("the '?' in the answer field", lambda: text_of(answer) == "?")
    for digit in str(9 + int(task.group(1))):
        keys.tap(digit)
    keys.tap("Return")
    count = find(app, pyatspi.ROLE_TEXT, "Richtige")
    until("the count of 1 after the right sum", lambda: text_of(count) == "1")

    asked = asked_for_a_keyboard(log)
    if asked:
        keys.screenshot(shot)
        fail("the on-screen keyboard was asked for beside the pad:\n  " + "\n  ".join(asked[:5]))
    print(f"PASS on Wayland with the pad: '{task.group(0)}' answered by keys, the count 1, "
          "and no on-screen keyboard asked for")


main()

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program on an X server, played from outside: started as its
own process (after a window manager, where one is named), typed into
through the server (XTEST) as a keyboard would, and judged from the
window's pixels and the windows the server maps. Shared by the tests that
play it so: held-enter.py, split-help.py, spoken.py.
"""

import os
import shlex
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, Xatom, display, error
from Xlib.ext import xtest


def laid_out(name):
    """A box of the window's layout, as the program is built from it."""
    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "window",
                         "layout.txt")
    with open(table, encoding="utf-8") as lines:
        for line in lines:
            fields = line.split("#")[0].split()
            if fields and fields[0] == name:
                return tuple(int(field) for field in fields[1:5])
    raise KeyError(f"no box {name} in window/layout.txt")


# The program's window is at least as wide as the layout's.
CLIENT_WIDTH = laid_out("client")[2]
# A point inside the answer field, in the window's own coordinates, and its yellow.
_left, _top, _width, _height = laid_out("Edit1")
FIELD = (_left + 8, _top + _height // 2 - 2)
YELLOW = (255, 255, 0)
# The limit ends a hang only; the test waits for conditions.
LIMIT = 60


def fail(message):
    print(f"FAIL {message}")
    sys.exit(1)


def until(what, condition, seen=None, limit=LIMIT):
    """`seen`, where given, says what the screen showed instead; `limit`
    ends a hang only."""
    deadline = time.monotonic() + limit
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            fail(f"waited in vain for {what}" + (f"; {seen()}" if seen else ""))
        time.sleep(0.02)


def start_manager(command, folder):
    """openbox, once it has started up whole. Events that come while it
    starts go into a queue of its own, which it reads again only when the
    next event comes: a window mapped then would stay hidden until
    something else happened on the screen. It runs its --startup command
    once that is over."""
    ready = os.path.join(folder, "ready")
    manager = subprocess.Popen([command, "--startup", f"touch {shlex.quote(ready)}"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    until("the window manager", lambda: os.path.exists(ready))
    return manager


class Screen:
    def __init__(self, pid, managed):
        self.managed = managed
        self.keys = display.Display()
        self.watch = display.Display()
        self.root = self.watch.screen().root
        # Every window mapped on the screen from now on: a box is one, with
        # or without a window manager, whose frames are the root's children.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.watch.sync()
        self.window = until("the program's window", lambda: self.program_window(pid),
                            lambda: self.described(pid))
        self.mapped = 0
        self.unmapped = 0

    def windows_of(self, pid):
        """Every window the program has made, shown or not: the window, its
        width and height, and whether it is shown."""
        pid_atom = self.watch.intern_atom("_NET_WM_PID")

        def visit(window):
            try:
                prop = window.get_full_property(pid_atom, Xatom.CARDINAL)
                if prop is not None and prop.value[0] == pid:
                    geometry = window.get_geometry()
                    shown = window.get_attributes().map_state == X.IsViewable
                    yield window, geometry.width, geometry.height, shown
                children = window.query_tree().children
            except error.XError:
                return
            for child in children:
                yield from visit(child)

        return visit(self.root)

    def program_window(self, pid):
        return next((window for window, width, _, shown in self.windows_of(pid)
                     if shown and width >= CLIENT_WIDTH), None)

    def described(self, pid):
        found = [f"{width}x{height} {'shown' if shown else 'not shown'}"
                 for _, width, height, shown in self.windows_of(pid)]
        return f"its windows: {', '.join(found) or 'none'}"

    def count_maps(self):
        while self.watch.pending_events():
            event = self.watch.next_event()
            if event.type == X.MapNotify:
                self.mapped += 1
                self.last_mapped = event.window
            self.unmapped += event.type == X.UnmapNotify
        return self.mapped

    def count_unmaps(self):
        self.count_maps()
        return self.unmapped

    def pixel(self, x, y):
        image = self.window.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
        b, g, r = image.data[0], image.data[1], image.data[2]
        return (r, g, b)

    def field_shown(self):
        return self.pixel(*FIELD) == YELLOW

    def click_window(self):
        """A click on the window's empty top, as a child brings it forward."""
        self.click_at(self.window.get_geometry().width // 2, 8)

    def click_at(self, x, y):
        """A click at a point of the window, in its own coordinates."""
        origin = self.window.translate_coords(self.root, 0, 0)
        x, y = -origin.x + x, -origin.y + y
        xtest.fake_input(self.keys, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.keys, X.ButtonPress, 1)
        xtest.fake_input(self.keys, X.ButtonRelease, 1)
        self.keys.sync()

    def has_keyboard(self, window=None):
        """Keys reach `window` (the program's): it has the focus, or, for
        the program's window, the focus follows the pointer that rests on
        it."""
        window = window or self.window
        focus = self.watch.get_input_focus().focus
        # The root as focus, as a closed box leaves it without a window
        # manager, sends keys where the pointer is, as PointerRoot does.
        # A window manager passes through it on its way back to the window,
        # and may first park the focus on a window of its own, where keys
        # are lost: with one, only the window itself has the keyboard.
        if focus == X.PointerRoot or focus == self.root:
            return window == self.window and not self.managed
        try:
            while focus not in (0, X.NONE) and focus != self.root:
                if focus == window:
                    return True
                focus = focus.query_tree().parent
        except error.XError:
            pass
        return False

    def code(self, name):
        return self.keys.keysym_to_keycode(XK.string_to_keysym(name))

    def tap(self, name):
        code = self.code(name)
        xtest.fake_input(self.keys, X.KeyPress, code)
        xtest.fake_input(self.keys, X.KeyRelease, code)
        self.keys.sync()

    def type(self, text):
        for digit in text:
            self.tap(digit)

    def hold_enter(self, key, seconds):
        code = self.code(key)
        xtest.fake_input(self.keys, X.KeyPress, code)
        self.keys.sync()
        time.sleep(seconds)
        xtest.fake_input(self.keys, X.KeyRelease, code)
        self.keys.sync()

    def hold_enter_read_apart(self, key, repeats):
        code = self.code(key)
        xtest.fake_input(self.keys, X.KeyPress, code)
        self.keys.sync()
        for _ in range(repeats):
            # The repeat's press two milliseconds after its release, by the
            # server's own clock: the program reads them apart.
            time.sleep(0.04)
            xtest.fake_input(self.keys, X.KeyRelease, code)
            xtest.fake_input(self.keys, X.KeyPress, code, time=2)
            self.keys.sync()
        xtest.fake_input(self.keys, X.KeyRelease, code)
        self.keys.sync()


def run(play, arguments=()):
    """Starts the program named first on the command line, with
    `arguments`, after the window manager named second, if any; `play`
    plays it on its Screen. What failed ends the test with the program's
    own words."""
    started = []
    manager = None
    folder = tempfile.TemporaryDirectory()
    try:
        if len(sys.argv) > 2:
            manager = start_manager(sys.argv[2], folder.name)
            started.append(manager)
        program = subprocess.Popen([sys.argv[1], *arguments], stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT)
        started.append(program)
        play(Screen(program.pid, managed=manager is not None))
    except SystemExit:
        if manager is not None and manager.poll() is not None:
            print(f"--- the window manager had ended, with status {manager.returncode}")
        if started and started[-1].args == [sys.argv[1], *arguments]:
            status = started[-1].poll()
            if status is not None:
                print(f"--- the program had ended, with status {status}")
            started[-1].kill()
            print("--- what the program printed:")
            print(started[-1].communicate()[0].decode(errors="replace"))
        raise
    finally:
        for process in started:
            process.kill()
            process.wait()
        folder.cleanup()

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A child holds Enter down after typing a sum, on the real X server: the
main keyboard's and the number block's.

The program runs as its own process; this client plays it through the
server (XTEST) as a keyboard would and judges it from outside: the
answer field's pixels, and every window the server maps, as a box is one.
Enter is held twice: once with the server repeating it on its own, and
once with each repeat's release and next press sent apart, as a program
reads them when other traffic comes between (the server stamps the
press a few milliseconds after the release). Neither may answer
anything after the first press: no box may come. A fresh Enter after
that must bring exactly the box of the rule.

The window manager, when one is named, starts first, as in a session,
and the program once the manager has started up whole.

Usage: held-enter.py PROGRAM [OPENBOX]
"""

import time

from xprogram import Screen, fail, run, until


def held(screen, key, how, hold):
    how = f"{key} held {how}"
    before = screen.count_maps()
    screen.type("12")
    hold(key)
    # A fresh Enter is the rule's box once everything before it is handled:
    # on the field emptied by a wrong sum, or on the "?" of the next task.
    # It comes as a child's does, a good while after the key was let go.
    time.sleep(0.1)
    screen.tap(key)
    until(f"the box of a fresh {key} after {how}",
          lambda: screen.count_maps() > before)
    # Everything sent before the box was handled before it; a box the held
    # key raised came before, or was closed by the fresh Enter.
    extra = screen.count_maps() - before - 1
    if extra != 0:
        fail(f"{how}: {extra} box(es) besides the one of the fresh {key}")
    # A child presses Enter on a box it sees; the keys reach it once it has
    # the keyboard.
    box = screen.last_mapped
    until("the keyboard at the box", lambda: screen.has_keyboard(box))
    closed = screen.count_unmaps()
    screen.tap("Return")
    until("the box to close", lambda: screen.count_unmaps() > closed)
    # The child goes on once the window has the keyboard again (a window
    # manager hands it back when the box is gone).
    until("the keyboard back at the window", screen.has_keyboard)
    print(f"PASS {how}: one answer, and a fresh press is one box")


def play(screen):
    screen.click_window()
    until("the keyboard at the window", screen.has_keyboard)
    # The first Enter presses Start.
    screen.tap("Return")
    until("the first task", screen.field_shown)
    for key in ("Return", "KP_Enter"):
        held(screen, key, "as the server repeats it", lambda k: screen.hold_enter(k, 1.5))
        held(screen, key, "with each repeat read apart",
             lambda k: screen.hold_enter_read_apart(k, 25))


run(play)

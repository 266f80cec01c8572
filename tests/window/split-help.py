# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The split after a wrong answer, a teacher's choice, on the real program
started with --zerlegen, played through the X server and judged from the
picture box's pixels: the task picture's frame holds the quantity alone,
its last place an empty ring; after a wrong sum that place holds a counter
of the second addend's orange, and further wrong sums keep it; the right
sum brings the next task with its own picture again.

Usage: split-help.py PROGRAM [OPENBOX]
"""

from xprogram import Screen, fail, laid_out, run, until

# The last place of the picture's first ten-frame (its cells are 27 pixels,
# from 8, 30 in the picture), in the window's own coordinates.
_left, _top, _, _ = laid_out("Image1.task")
LAST_PLACE = (_left + 8 + int(4.5 * 27), _top + 30 + int(1.5 * 27))
# The answer field's inside, where typed digits show.
_field = laid_out("Edit1")
FIELD_INSIDE = (_field[0] + 6, _field[1] + 6, _field[2] - 12, _field[3] - 12)


def orange(colour):
    r, _, b = colour
    return r > b + 60


def field_has_text(screen):
    """Digits in the field: dark or red pixels on its yellow."""
    x, y, width, height = FIELD_INSIDE
    for dx in range(0, width, 2):
        for dy in range(0, height, 2):
            r, g, b = screen.pixel(x + dx, y + dy)
            if g < 150:
                return True
    return False


def play(screen):
    screen.click_window()
    until("the keyboard at the window", screen.has_keyboard)
    screen.tap("Return")
    until("the first task", screen.field_shown)
    until("the task's picture", lambda: not orange(screen.pixel(*LAST_PLACE)))
    # No sum of a task over ten is 1.
    screen.type("1")
    until("the digit in the field", lambda: field_has_text(screen))
    screen.tap("Return")
    until("the split after a wrong sum", lambda: orange(screen.pixel(*LAST_PLACE)))
    print("PASS a wrong sum shows the split: the ten filled up in the second colour")
    for total in range(11, 19):
        screen.type(str(total))
        until(f"{total} in the field", lambda: field_has_text(screen))
        screen.tap("Return")
        # Wrong: the field is emptied and the split stays. Right: the next
        # task comes with its "?" and its own picture.
        until(f"the answer {total} taken",
              lambda: not field_has_text(screen) or not orange(screen.pixel(*LAST_PLACE)))
        if not orange(screen.pixel(*LAST_PLACE)):
            until("the next task's \"?\"", lambda: field_has_text(screen))
            print(f"PASS the split stays through the wrong sums; the right one, {total}, "
                  "brings the next task with its own picture")
            return
    fail("no sum from 11 to 18 brought the next task")


run(play, ["--zerlegen"])

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Speech, a teacher's choice, on the real program started with
--vorlesen and speaking through the real speech-dispatcher, whose output
module (speech-dispatcher.sh) writes each text it is given to a file
instead of a loudspeaker: the program says the question and the task; the
sum of the task it said is taken as right, and the next task is said after
a word of praise; the speaker beside the task says it again.

Usage: ADDITION_SAID=FILE spoken.py PROGRAM [OPENBOX]
"""

import os
import re

from xprogram import Screen, fail, laid_out, run, until

SAID = os.environ["ADDITION_SAID"]
WORDS = {"eins": 1, "zwei": 2, "drei": 3, "vier": 4, "fünf": 5, "sechs": 6, "sieben": 7,
         "acht": 8, "neun": 9}
TASK = re.compile(r"(\w+) plus (\w+)$")
_left, _top, _width, _height = laid_out("SpeakButton")
SPEAKER = (_left + _width // 2, _top + _height // 2)


def said():
    with open(SAID, encoding="utf-8") as lines:
        return [line.strip() for line in lines if line.strip()]


def heard_task(line):
    """The addends of a task said as words, or None."""
    words = TASK.search(line)
    if not words or words.group(1) not in WORDS or words.group(2) not in WORDS:
        return None
    return WORDS[words.group(1)], WORDS[words.group(2)]


def said_since(count, what):
    return until(what, lambda: said()[count] if len(said()) > count else None,
                 lambda: f"the speech server had {said()}")


def play(screen):
    screen.click_window()
    until("the keyboard at the window", screen.has_keyboard)
    screen.tap("Return")
    until("the first task", screen.field_shown)
    first = said_since(0, "the question and the task said")
    if not first.startswith("Wie viele innen, wie viele au") or not heard_task(first):
        fail(f"the first words were {first!r}, not the question and a task")
    print(f"PASS the first task is said with the question: {first!r}")
    task = heard_task(first)
    screen.type(str(sum(task)))
    screen.tap("Return")
    praised = said_since(1, "a word after the answer")
    if not heard_task(praised) or not re.match(r"(Richtig|Super|Toll|Prima)!", praised):
        fail(f"after the sum of the task said, the program said {praised!r}")
    print(f"PASS the said task's sum was right; praise and the next task: {praised!r}")
    screen.click_at(*SPEAKER)
    again = said_since(2, "the task said again")
    if heard_task(again) != heard_task(praised) or again != TASK.search(again).group(0):
        fail(f"the speaker said {again!r}, after {praised!r}")
    print(f"PASS the speaker says the task again: {again!r}")


run(play, ["--vorlesen"])

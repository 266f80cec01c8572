# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Cuts a font down to the characters of a list, for the browser, where
every glyph is downloaded with the page. Hinting and layout features stay,
so text looks and measures as with the whole font. A font whose licence
reserves its name for the original (the SIL Open Font License's Reserved
Font Names) gets a family name of its own; its copyright and licence
entries stay as they are.

Usage: cut-font.py WHOLE CUT CHARACTERS [FAMILY]
"""

import logging
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def characters(path):
    codes = []
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            codes.extend(subset.parse_unicodes(line.split("#")[0]))
    return codes


def rename(font, family):
    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    # The family and full names, the PostScript name and the typographic
    # family; unique identifiers name the new font too.
    for record in list(names.names):
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID in (3, 4, 18):
            record.string = f"{family} {style}"
        elif record.nameID == 6:
            record.string = f"{family}-{style}".replace(" ", "")


def main(whole, cut, listing, family=None):
    # Tables no renderer of Qt's reads (Graphite's, a font editor's) are
    # dropped without a word.
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.hinting = True
    options.notdef_outline = True
    font = TTFont(whole)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=characters(listing))
    cutter.subset(font)
    if family:
        rename(font, family)
    font.save(cut)


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    main(*sys.argv[1:])

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Re-makes the README's pictures of each screen: the real window, driven
# through one series under Xvfb, one picture per screen, into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh xvfb xauth openbox
bash scripts/build.sh
cmake --build build --target Screenshots
mkdir -p docs
docs=$(pwd)/docs
# A plain window manager gives the window its frame, caption and icon.
# The inner script is the server's session, expanded there.
# shellcheck disable=SC2016
(cd build && QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" \
    bash -c 'openbox >/dev/null 2>&1 &
        # Ready once it manages the screen: it then names its desktops.
        until xdotool get_num_desktops >/dev/null 2>&1; do sleep 0.1; done
        ./Screenshots "$1" &&
        # The pad once more on a screen scaled to 200 %, as on a HiDPI laptop.
        QT_SCALE_FACTOR=2 ./Screenshots "$1" zahlenfeld-2x' _ "$docs")
ls docs

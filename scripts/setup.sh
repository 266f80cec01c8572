#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building, running and testing need (Debian 12, as root),
# and any further packages named as arguments.
set -euo pipefail

packages=("$@"
    cmake make g++
    qt6-base-dev qt6-svg-dev libgtest-dev
    # Validators of the menu entry and the AppStream description.
    desktop-file-utils appstream
    # The stand-ins for the window's fonts; tests measure text with them.
    fonts-dejavu-core fonts-sil-andika
    # Qt's own texts in German, and the system's reasons in German for the
    # test that runs under a German locale.
    qt6-translations-l10n locales libc-l10n
    # A screen reader's view of the running program: AT-SPI on a bus of its own.
    xvfb xauth dbus-daemon at-spi2-core python3-pyatspi
    # Keys and the pointer from the X server itself, for the window with no
    # window manager and for the program's start.
    xdotool
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The German locale that the tests of the system's reasons run under.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen
    locale-gen >/dev/null
fi

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building, running and testing need (Debian 12 or later, as
# root), and any further packages named as arguments. What the build and its
# tests need is listed in one place, the Build-Depends of debian/control, and
# installed from there.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
# dpkg-checkbuilddeps comes with the build dependencies (dpkg-dev), so only
# a first run, or a changed debian/control, goes to the network.
if ((${#missing[@]})) || ! dpkg-checkbuilddeps >/dev/null 2>&1; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get build-dep -y -qq --no-install-recommends ./ >/dev/null
    if ((${#missing[@]})); then
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
fi

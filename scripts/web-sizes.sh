#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a page load of build-web/ downloads where a CSS pixel is one screen
# pixel: everything but the licences, the source, the compressed copies and
# the sharper pictures, raw and as a server sends it compressed; a sharper
# screen fetches one set of those besides. Usage: web-sizes.sh
set -euo pipefail
cd "$(dirname "$0")/.."

loaded=$(find build-web -type f ! -path 'build-web/Lizenzen/*' ! -path 'build-web/Quelltext/*' \
    ! -name '*.br' ! -name '*.gz' ! -name 'LIESMICH.txt' ! -name '*@[0-9]x.png')
kib() { awk '{ sum += $1 } END { printf "%.0f KiB", sum / 1024 }'; }
sizes() { xargs -d '\n' stat -c %s | kib; }
# Each name of the list with the suffix of its compressed copy.
# shellcheck disable=SC2001
echo "built: build-web/ ($(wc -l <<<"$loaded") files a page load fetches):" \
    "$(sizes <<<"$loaded") raw," \
    "$(sed 's/$/.br/' <<<"$loaded" | sizes) with brotli," \
    "$(sed 's/$/.gz/' <<<"$loaded" | sizes) with gzip;" \
    "the program $(stat -c %s build-web/addition10.wasm.br | kib) of that with brotli;" \
    "sharper pictures $(find build-web/bilder -name '*@2x.png.br' | sizes) (2x)" \
    "or $(find build-web/bilder -name '*@3x.png.br' | sizes) (3x) more with brotli"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How fast and how large the web page is: build-web/ served on 127.0.0.1 in
# the web root, loaded RUNS times in each of Debian's Chromium, Firefox ESR
# and WebKitGTK (ENGINES names some of chromium, firefox and webkit), each
# load in a browser of its own (bench/web/first-frame.mjs): the median time
# to the first frame with the program's window and start picture, each
# engine beside Chromium and beside a bare Qt window built the same way
# (build-web-bare/, with Qt's own page); how soon a start with the build
# kept shows the program where the server takes 30 s for each answer; what
# one load takes from a plain server, which
# sends every file as it lies, in each engine; and the sizes of what a page
# load fetches, raw, with brotli and with gzip. A
# benchmark, not a test: it prints figures and fails only if the page does
# not start. Run as root, after web-build.sh.
# Usage: web-bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web-root.sh

in_root() {
    web_client
    cp /src/addition10/bench/web/first-frame.mjs /work/web-test/
    serve /src/build-web-bare
    local bare=$site
    serve /src/build-web
    ENGINES=${ENGINES:-} SITE=$site BARE_SITE=$bare FOLDER=/src/build-web RUNS=$1 \
        node /work/web-test/first-frame.mjs
}

if [ "${1:-}" = --in-root ]; then
    in_root "$2"
    exit
fi

enter_root_with_site
in_chroot env ENGINES="${ENGINES:-}" bash /src/addition10/scripts/web-bench.sh --in-root "${1:-11}"
bash scripts/web-sizes.sh

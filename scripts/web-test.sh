#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The web page of web-build.sh in a real browser: build-web/ served on
# 127.0.0.1 in the same trixie root, Debian's Chromium driven through the
# DevTools protocol (puppeteer-core, pinned in tests/web) by
# tests/web/play.mjs, which plays as a child would and fails on any error
# in the browser's console. Screenshots go to build-web-root/test/. Run as
# root, after web-build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web-root.sh

in_root() {
    local out=/out/test site=/work/site
    rm -rf "$out" "$site"
    mkdir -p "$out"
    cp -r /src/build-web "$site"
    # A teacher's folder that lacks a picture, served beside the whole one.
    mkdir -p "$site/ohne-startbild"
    cp -r /src/build-web/. "$site/ohne-startbild/"
    rm -f "$site"/ohne-startbild/bilder/bild_start.bmp*
    echo "== the test's own client (npm ci, from the lockfile)"
    rm -rf /work/web-test
    cp -r /src/addition10/tests/web /work/web-test
    (cd /work/web-test && npm ci --no-audit --no-fund --ignore-scripts >/work/npm.log 2>&1) ||
        { tail -n 20 /work/npm.log; return 1; }
    python3 -m http.server --bind 127.0.0.1 --directory "$site" 8130 >/work/server.log 2>&1 &
    local server=$!
    trap 'kill $server 2>/dev/null || true' EXIT
    local rc=0
    CHROMIUM=/usr/bin/chromium SITE=http://127.0.0.1:8130 SHOTS=$out \
        node /work/web-test/play.mjs || rc=$?
    return $rc
}

if [ "${1:-}" = --in-root ]; then
    in_root
    exit
fi

[ -f build-web/index.html ] || { echo "run scripts/web-build.sh first" >&2; exit 1; }
enter_root
# npm in the root trusts what this machine trusts (a local certificate
# authority in front of the registry, say).
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
    in_chroot update-ca-certificates >/dev/null
fi
rm -rf "$root/src/build-web"
cp -r build-web "$root/src/build-web"
rc=0
in_chroot bash /src/addition10/scripts/web-test.sh --in-root || rc=$?
rm -rf "$base/test"
cp -r "$root/out/test" "$base/test" 2>/dev/null || true
exit $rc

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The web page of web-build.sh in three browser engines: build-web/ served
# on 127.0.0.1 in the same trixie root, Debian's Chromium and Firefox ESR
# driven by puppeteer-core (pinned in tests/web) and WebKitGTK's MiniBrowser
# by its WebDriver, each by tests/web/play.mjs, which plays as a child would
# and fails on any error in the browser's console; its scenes without the
# network serve a copy of the folder themselves (tests/web/server.mjs).
# ENGINES names some of chromium, firefox and webkit (all three unless
# set). Screenshots go to build-web-root/test/ (or the test/ beside
# WEB_ROOT_DIR's root). Run as root, after web-build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web-root.sh

in_root() {
    local out=/out/test folder=/work/site
    rm -rf "$out" "$folder"
    mkdir -p "$out"
    cp -r /src/build-web "$folder"
    # A teacher's folder that lacks a picture, served beside the whole one.
    mkdir -p "$folder/ohne-startbild"
    cp -r /src/build-web/. "$folder/ohne-startbild/"
    rm -f "$folder"/ohne-startbild/bilder/bild_start.bmp*
    echo "== the test's own client (npm ci, from the lockfile)"
    web_client
    serve "$folder"
    local rc=0
    ENGINES=${ENGINES:-chromium firefox webkit} SCENARIOS=${SCENARIOS:-} SITE=$site FOLDER=$folder \
        SHOTS=$out node /work/web-test/play.mjs || rc=$?
    return $rc
}

if [ "${1:-}" = --in-root ]; then
    in_root
    exit
fi

enter_root_with_site
rc=0
in_chroot env ENGINES="${ENGINES:-}" SCENARIOS="${SCENARIOS:-}" bash /src/addition10/scripts/web-test.sh --in-root || rc=$?
rm -rf "$base/test"
cp -r "$root/out/test" "$base/test" 2>/dev/null || true
exit $rc

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The trixie root the web build, its test and its benchmark run in, sourced
# by web-build.sh, web-test.sh and web-bench.sh from the project's folder,
# as root. Made once with debootstrap from the Debian mirror this machine
# uses and kept in build-web-root/root; what it needs is installed again when
# the list below changes. enter_root mounts what the root needs (unmounted
# when the calling script ends) and copies the project's source into it;
# in_chroot runs a command there.

source scripts/debian-root.sh
source scripts/cross-build.sh
# For the scripts that source this one.
PLATFORM=web
export QT_PREFIX=/opt/qt6-wasm
ROOT_PACKAGES=(build-essential cmake ninja-build dpkg-dev emscripten
    "qt6-base-dev=$QT_DEB_VERSION" "qt6-base-dev-tools=$QT_DEB_VERSION" qt6-svg-dev
    qt6-translations-l10n chromium firefox-esr webkit2gtk-driver xvfb nodejs npm brotli python3
    fonts-dejavu-core fonts-sil-andika python3-fonttools locales ca-certificates procps)

# WEB_ROOT_DIR names another folder for the root (a copy of it), so that
# tests can run side by side, each in a root of its own.
base=${WEB_ROOT_DIR:-$(pwd)/build-web-root}
root=$base/root

in_chroot() { run_in_root "$root" "$@"; }

enter_root() { enter_kept_root trixie; }

# enter_root_with_site: the root as enter_root makes it, with the folder
# web-build.sh published in /src/build-web (and the bare Qt window's page
# in /src/build-web-bare), and npm there trusting what this
# machine trusts (a local certificate authority in front of the registry,
# say); for the test and the benchmark.
enter_root_with_site() {
    [ -f build-web/index.html ] || { echo "run scripts/web-build.sh first" >&2; exit 1; }
    enter_root
    if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
        cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
        in_chroot update-ca-certificates >/dev/null
    fi
    rm -rf "$root/src/build-web" "$root/src/build-web-bare"
    cp -r build-web "$root/src/build-web"
    if [ -d build-web-bare ]; then cp -r build-web-bare "$root/src/build-web-bare"; fi
}

# In the root: the browser's client from tests/web (npm ci, from its
# lockfile) in /work/web-test.
web_client() {
    rm -rf /work/web-test
    cp -r /src/addition10/tests/web /work/web-test
    # The window's layout, which the tests read beside the program.
    export ADDITION_LAYOUT=/src/addition10/window/layout.txt
    (cd /work/web-test && npm ci --no-audit --no-fund --ignore-scripts >/work/npm.log 2>&1) ||
        { tail -n 20 /work/npm.log; return 1; }
}

# serve FOLDER: FOLDER served on 127.0.0.1, on a port nobody else uses,
# until the calling shell ends; its address in $site, for the caller. Each
# call starts a server of its own.
servers=()
serve() {
    local log=/work/server-${#servers[@]}.log port=
    # The log exists, and is empty, before the server starts: a log not yet
    # opened, or one of an earlier run, names no port.
    : >"$log"
    python3 -u -m http.server --bind 127.0.0.1 --directory "$1" 0 >>"$log" 2>&1 &
    servers+=($!)
    trap 'kill "${servers[@]}" 2>/dev/null || true' EXIT
    # The server names its port once it listens.
    until [ -n "$port" ]; do
        kill -0 "${servers[-1]}" 2>/dev/null || { cat "$log"; return 1; }
        port=$(sed -n 's/^Serving HTTP on .* port \([0-9]*\) .*/\1/p' "$log")
        [ -n "$port" ] || sleep 0.05
    done
    export site=http://127.0.0.1:$port
}

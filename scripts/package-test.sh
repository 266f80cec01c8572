#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package, installs it with apt-get, starts the program the
# way its menu entry does, and removes it again, checking each step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh dpkg-dev xvfb xauth xdotool imagemagick
export DEBIAN_FRONTEND=noninteractive

cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF
cmake --build build-deb
(cd build-deb && cpack -G DEB)
deb=$(ls "$(pwd)"/build-deb/addition10_*.deb)
echo "package: $deb"
dpkg-deb --info "$deb" | sed -n '/Depends/p'

fail() { echo "package test: $*" >&2; exit 1; }

apt-get install -y -qq "$deb"
desktop=/usr/share/applications/de.addition10.addition10.desktop
[ -f "$desktop" ] || fail "no menu entry"
desktop-file-validate "$desktop"
appstreamcli validate --no-net /usr/share/metainfo/de.addition10.addition10.metainfo.xml
for size in 16x16 32x32 48x48 256x256 scalable; do
    ls /usr/share/icons/hicolor/$size/apps/de.addition10.addition10.* >/dev/null || fail "no $size icon"
done

# Start it as the menu does: the entry's Exec in the entry's Path.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
path_line=$(sed -n 's/^Path=//p' "$desktop")
shot=$(mktemp --suffix=.png)
check_start() {  # folder, expected number of error boxes
    xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
        cd "$1" && "$2" & pid=$!
        for _ in $(seq 50); do xdotool search --name "Addition 10-er" >/dev/null 2>&1 && break; sleep 0.2; done
        sleep 0.5
        import -window root "$3"
        xdotool search --name "Addition 10-er" >/dev/null || { echo "no window"; kill $pid; exit 1; }
        boxes=$(xdotool search --name "^Fehler$" 2>/dev/null | wc -l)
        kill $pid
        [ "$boxes" -eq "$4" ] || { echo "error boxes: $boxes, expected $4"; exit 1; }
    ' _ "$1" "$exec_line" "$shot" "$2"
}
check_start "$path_line" 0 || fail "the menu entry did not start cleanly"
echo "menu start: window open, no error box ($shot)"
# Started by hand from elsewhere, the pictures are missing there and said so.
check_start /tmp 1 || fail "a start outside the data folder did not report the missing picture"
echo "start elsewhere: the missing start picture is reported"

files=$(dpkg -L addition10 | grep -v '^/\.$')
apt-get purge -y -qq addition10
left=0
while read -r f; do
    if [ -f "$f" ] || [ -L "$f" ]; then echo "left behind: $f"; left=1; fi
done <<<"$files"
[ -e /usr/share/addition10 ] && { echo "left behind: /usr/share/addition10"; left=1; }
[ "$left" -eq 0 ] || fail "removing the package left files behind"
echo "package test passed"

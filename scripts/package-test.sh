#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian source and binary packages from a clean copy of the tree
# (the tests run during the build), checks them with lintian, installs the
# package with apt-get, starts it as its menu entry does (the autopkgtest in
# debian/tests), and purges it, checking that nothing is left behind.
# The packages are left in build-deb/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh dpkg-dev debhelper build-essential lintian \
    xvfb xauth xdotool imagemagick desktop-file-utils appstream
export DEBIAN_FRONTEND=noninteractive

fail() { echo "package test: $*" >&2; exit 1; }

version=$(dpkg-parsechangelog -S Version)
out=$(pwd)/build-deb
rm -rf "$out"
mkdir -p "$out"
# dpkg-buildpackage writes beside the tree it builds: a copy of the sources,
# without any build folder, keeps the project folder clean.
tree=$out/addition10-$version
mkdir "$tree"
tar -c --exclude='./build*' --exclude='./obj-*' --exclude='./.git' . | tar -x -C "$tree"
(cd "$tree" && apt-get build-dep -y -qq ./ >/dev/null)
(cd "$tree" && dpkg-buildpackage -us -uc)

changes=$out/addition10_${version}_$(dpkg --print-architecture).changes
deb=$out/addition10_${version}_$(dpkg --print-architecture).deb
[ -f "$changes" ] && [ -f "$deb" ] || fail "no packages built"
[ -f "$out/addition10_$version.tar.xz" ] || fail "no source package built"
# The first upload closes no bug report; nothing else may be said.
lintian --pedantic --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs \
    "$changes" || fail "lintian found errors or warnings"
echo "lintian: clean"

apt-get install -y -qq "$deb"
sh "$tree/debian/tests/menu-start" || fail "the installed program did not start cleanly"

files=$(dpkg -L addition10 | grep -v '^/\.$')
apt-get purge -y -qq addition10
left=0
while read -r f; do
    if [ -f "$f" ] || [ -L "$f" ]; then echo "left behind: $f"; left=1; fi
done <<<"$files"
[ -e /usr/share/addition10 ] && { echo "left behind: /usr/share/addition10"; left=1; }
[ "$left" -eq 0 ] || fail "removing the package left files behind"
echo "package test passed: $deb"

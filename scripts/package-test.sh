#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian packages as a distribution would, from a clean copy of
# the tree, and checks them (Debian 12 or later, as root):
# - the orig tarball from the tree (without debian/), then the source and
#   binary packages with dpkg-buildpackage as an unprivileged user, with every
#   test: none may fail or be skipped;
# - lintian --pedantic on the .changes: no error, no warning;
# - the package installed with apt-get, its autopkgtest (debian/tests) run
#   against it, then purged, checking that nothing is left behind.
# The packages are left in build-deb/; the last line printed sums it up.
set -euo pipefail
cd "$(dirname "$0")/.."
export DEBIAN_FRONTEND=noninteractive

fail() { echo "package test: $*" >&2; exit 1; }
install_packages() {
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

install_packages dpkg-dev debhelper build-essential lintian xz-utils
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
arch=$(dpkg --print-architecture)
out=$(pwd)/build-deb
rm -rf "$out"
mkdir -p "$out"

# The build runs as "nobody" in a folder of its own under /tmp, which that
# user can reach wherever the project lies, and without a network, as on a
# build daemon. Its X servers are then the build's own, whatever else runs.
work=$(mktemp -d /tmp/addition10-deb.XXXXXX)
trap 'rm -rf "$work"' EXIT
# The orig tarball: the tree as released, reproducible from the changelog's date.
stamp=$(dpkg-parsechangelog -S Timestamp)
tar --create --sort=name --mtime="@$stamp" --owner=0 --group=0 --numeric-owner \
    --exclude='./build*' --exclude='./obj-*' --exclude='./.git' --exclude='./debian' \
    --transform="s|^\\.|addition10-$upstream|" . | xz -9 >"$work/addition10_$upstream.orig.tar.xz"
tree=$work/addition10-$upstream
tar -xf "$work/addition10_$upstream.orig.tar.xz" -C "$work"
cp -r debian "$tree/"
(cd "$tree" && apt-get build-dep -y -qq ./ >/dev/null)
mkdir "$work/home"
chown -R 65534:65534 "$work"
chmod 755 "$work"
as_nobody=(unshare --net setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$work/home")
(cd "$tree" && "${as_nobody[@]}" dpkg-buildpackage -us -uc) 2>&1 | tee "$work/build.log"
cp "$work"/*.orig.tar.xz "$work"/*.debian.tar.xz "$work"/*.dsc "$work"/*.deb "$work"/*.changes \
    "$work"/*.buildinfo "$out/"

changes=$out/addition10_${version}_$arch.changes
deb=$out/addition10_${version}_$arch.deb
{ [ -f "$changes" ] && [ -f "$deb" ]; } || fail "no packages built"
[ -f "$out/addition10_$version.dsc" ] || fail "no source package built"

# Every test ran and passed: ctest names each one that did not run.
summary=$(sh scripts/test-summary.sh "$work/build.log") || fail "see the build log above"
total=${summary%% *}
echo "build: as nobody, $summary"

# The first upload closes no bug report; nothing else may be said.
lintian --pedantic --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs \
    "$changes" || fail "lintian found errors or warnings"
echo "lintian: clean"

apt-get install -y -qq "$deb" >/dev/null
# The autopkgtest's own needs, as debian/tests/control lists them.
mapfile -t needs < <(sed -n 's/^Depends: *//p' "$tree/debian/tests/control" | tr ',' '\n' |
    tr -d ' ' | grep -v -x -e '@' -e '')
install_packages "${needs[@]}"
(cd "$tree" && unshare --net sh debian/tests/menu-start) || fail "the autopkgtest failed"

files=$(dpkg -L addition10 | grep -v '^/\.$')
apt-get purge -y -qq addition10 >/dev/null
left=0
while read -r f; do
    if [ -f "$f" ] || [ -L "$f" ]; then echo "left behind: $f"; left=1; fi
done <<<"$files"
[ -e /usr/share/addition10 ] && { echo "left behind: /usr/share/addition10"; left=1; }
[ "$left" -eq 0 ] || fail "removing the package left files behind"
echo "package test passed on $(. /etc/os-release && echo "$PRETTY_NAME"): built as nobody," \
    "$total tests, 0 failed, 0 skipped; lintian clean; autopkgtest passed; purged clean"

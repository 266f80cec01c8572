#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2027 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# In a build root, as root: SCRIPT --in-root as another machine would run
# it, for the second of windows-reproducible.sh's two builds. What Debian's
# reproducibility checks vary is varied here: another user (not root), the
# source and Qt's build in other, deeper folders, another umask, a German
# locale instead of C, a time zone 14 hours ahead of UTC, and a clock 400
# days ahead (libfaketime). Whatever the results keep of any of these shows
# as a difference from the first build.
# Usage: varied-build.sh SCRIPT (with SOURCE_DATE_EPOCH set)
set -euo pipefail
script=$1
user=zweiter-bau id=2345
home=/home/$user
src=$home/quellen/noch/tiefer/addition10
: "${SOURCE_DATE_EPOCH:?}"

grep -q "^$user:" /etc/passwd ||
    echo "$user:x:$id:$id:Zweiter Bau:$home:/bin/bash" >>/etc/passwd
grep -q "^$user:" /etc/group || echo "$user:x:$id:" >>/etc/group
rm -rf "$src"
mkdir -p "$src" "$home/arbeit" /out
cp -a /src/addition10/. "$src/"
# The user builds where root would: Qt's prefix and the results.
chown -R "$id:$id" "$home" /out /opt

faketime=$(find /usr/lib -name libfaketimeMT.so.1 -print -quit)
[ -n "$faketime" ] || { echo "varied-build.sh: libfaketime is missing" >&2; exit 1; }
# NO_FAKE_STAT: files keep their real dates, so that ninja's view of what
# is newer stays true while the clock is ahead.
# shellcheck disable=SC2016 # expanded by the user's shell
exec setpriv --reuid="$id" --regid="$id" --clear-groups \
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$home" USER="$user" LOGNAME="$user" \
    LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 TZ='<+14>-14' \
    SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH" BUILD_JOBS="${BUILD_JOBS:-}" \
    ADDITION_SRC="$src" BUILD_WORK="$home/arbeit" \
    LD_PRELOAD="$faketime" FAKETIME=+400d NO_FAKE_STAT=1 DEBIAN_FRONTEND=noninteractive \
    bash -c 'umask 0002 && cd "$1" && exec bash "scripts/$2" --in-root' - "$src" "$script"

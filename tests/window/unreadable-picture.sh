#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The unreadable picture, as the user running the tests sees it. Root reads
# every file, so there the case runs as "nobody"; who runs it is looked at
# now, not when the build was configured (a package is often configured as
# one user and tested as another).
# Usage: unreadable-picture.sh PICTURE_TEST
test=$1
case=anUnreadablePictureIsReported
if [ "$(id -u)" != 0 ]; then
    exec "$test" "$case"
fi
if ! command -v setpriv >/dev/null; then
    echo "setpriv (util-linux) is needed to test an unreadable picture as root" >&2
    exit 1
fi
set -- setpriv --reuid=65534 --regid=65534 --clear-groups
# Skipped where the build folder lies where "nobody" cannot reach it.
"$@" test -x "$test" || { echo 'SKIP   : not reachable as nobody'; exit 0; }
exec "$@" "$test" "$case"

#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every script in JavaScript the project holds parses: the web test and the
# web benchmark (modules), and the page's own scripts and its worker
# (classic scripts, their placeholders filled as the build fills them, with
# a value). The browsers run them only in the web test, which needs a build
# for the browser; a slip of the pen is caught here, in every build.
# Usage: scripts-parse.sh NODE SOURCE-DIR
set -u
node=$1
cd "$2" || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
count=0
for script in tests/web/*.mjs bench/web/*.mjs; do
    count=$((count + 1))
    "$node" --check "$script" || { echo "FAIL $script does not parse"; failed=1; }
done
for script in dist/web/*.js; do
    count=$((count + 1))
    sed 's/@[A-Z_]*@/0/g' "$script" >"$work/script.js"
    "$node" --check "$work/script.js" || { echo "FAIL $script does not parse"; failed=1; }
done
[ "$failed" -eq 0 ] && echo "PASS all $count scripts parse"
exit $failed

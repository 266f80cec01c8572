#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every folder of the source that holds code or a build file is named in the
# README's "Layout of the source", as `folder/`: a newcomer finds each there.
# Usage: layout-check.sh SOURCE-DIR
set -u
cd "$1" || exit 1
section=$(sed -n '/^## Layout of the source/,/^## /p' README.md)
[ -n "$section" ] || { echo "FAIL README.md has no section \"Layout of the source\""; exit 1; }
failed=0
for folder in $(find . -path './build*' -prune -o -path './.*' -prune -o -path './obj-*' -prune \
    -o -name node_modules -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' \
    -o -name '*.mjs' -o -name '*.js' -o -name '*.py' -o -name '*.cmake' -o -name '*.nsi' \
    -o -name CMakeLists.txt \) -print | sed 's|^\./||; s|/[^/]*$||' | grep -v '^[^/]*\.[a-z]*$' |
    sort -u); do
    case $section in
    *"\`$folder/\`"*) ;;
    *) echo "FAIL $folder/ is not in the README's layout of the source"; failed=1 ;;
    esac
done
[ "$failed" -eq 0 ] && echo "PASS every source folder is in the README's layout"
exit $failed

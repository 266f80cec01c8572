#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every folder of the source that holds code or a build file is named in the
# README's "Layout of the source", as `folder/`: a newcomer finds each there.
# Every page of docs/ is linked from the README. The README holds no date
# and no measured figure (a time or a size): those move with the machine
# and the day, and go to bench/RESULTS.md, where they keep their day.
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
for page in docs/*.md; do
    grep -qF "]($page)" README.md || { echo "FAIL the README does not link $page"; failed=1; }
done
dated=$(grep -nE '\b(19|20)[0-9]{2}-[0-9]{2}-[0-9]{2}\b|\b[0-9]{1,2}\.? (January|February|March|April|May|June|July|August|September|October|November|December) (19|20)[0-9]{2}\b' README.md)
[ -z "$dated" ] || { echo "FAIL the README holds a date: $dated"; failed=1; }
measured=$(grep -nE '\b[0-9]+([.,][0-9]+)? ?(ms|µs|s|min|h|KiB|MiB|GiB|kB|KB|MB|GB)\b' README.md)
[ -z "$measured" ] || { echo "FAIL the README holds a measured figure: $measured"; failed=1; }
[ "$failed" -eq 0 ] && echo "PASS every source folder is in the README's layout, every page of docs/ linked, no date or figure"
exit $failed

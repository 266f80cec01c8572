#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that every C++ source is in the house format (.clang-format), and
# that shellcheck finds nothing in any shell script (.shellcheckrc).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang-format shellcheck
find app bench bilder core fuzz icon system tests window -name '*.cpp' -o -name '*.h' |
    sort | xargs clang-format --dry-run -Werror
{
    find . \( -path './build*' -o -path './.git' -o -path './obj-*' -o -name node_modules \) -prune \
        -o -name '*.sh' -print
    echo .ci/run
    echo debian/tests/menu-start
} | sort | xargs shellcheck -x
echo "format: clean"

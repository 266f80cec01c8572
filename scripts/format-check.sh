#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that every C++ source is in the house format (.clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang-format
find app bench bilder core fuzz icon system tests window -name '*.cpp' -o -name '*.h' |
    sort | xargs clang-format --dry-run -Werror
echo "format: clean"

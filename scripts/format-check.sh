#!/usr/bin/env bash
# Checks that every C++ source is in the house format (.clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang-format
find bench bilder core fuzz icon tests window -name '*.cpp' -o -name '*.h' |
    sort | xargs clang-format --dry-run -Werror
echo "format: clean"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A longer fuzz run of both targets: bash scripts/fuzz.sh [SECONDS_EACH]
# (default 600). New inputs are kept in build-check/fuzz/found_*; a crash is
# written there as crash-* and ends the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
bash scripts/check.sh build
cd build-check
for name in Answer Picture; do
    folder=$(echo "$name" | tr '[:upper:]' '[:lower:]')
    mkdir -p "fuzz/found_$folder"
    (cd "fuzz/found_$folder" &&
        "../../${name}Fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 . "../../../fuzz/corpus/$folder")
done

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The checked build: every test under AddressSanitizer (leak checks on) and
# UndefinedBehaviorSanitizer, and a short run of each fuzz target.
# FUZZ_RUNS=N sets the inputs each fuzz target tries (default 20000);
# `check.sh build` only sets up and builds.
set -euo pipefail
cd "$(dirname "$0")/.."
# llvm brings the symbolizer: reports then name functions, not addresses.
bash scripts/setup.sh clang libclang-rt-dev llvm
cmake --preset checked -DFUZZ_RUNS="${FUZZ_RUNS:-20000}"
cmake --build --preset checked -j "$(nproc)"
[ "${1:-}" = build ] && exit 0
ctest --preset checked -j "$(nproc)"
# The long ones once: the 1,000-series soak and the fuzz runs.
ctest --preset checked-long -j "$(nproc)"

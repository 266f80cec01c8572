#!/usr/bin/env bash
# The checked build: every test under AddressSanitizer (leak checks on) and
# UndefinedBehaviorSanitizer, and a short run of each fuzz target.
# FUZZ_RUNS=N sets the inputs each fuzz target tries (default 20000);
# `check.sh build` only sets up and builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang libclang-rt-14-dev
cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DSANITIZE=address,undefined -DADDITION_FUZZ=ON -DFUZZ_RUNS="${FUZZ_RUNS:-20000}"
cmake --build build-check
[ "${1:-}" = build ] && exit 0
cd build-check
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1
export LSAN_OPTIONS="suppressions=$(pwd)/../tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The soak is long under the sanitizers; a tenth of it still crosses every screen.
export SOAK_SERIES=100
ctest --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Prints the speed and memory figures: bash scripts/bench.sh [--runs N] [--answers N]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cd build
./bench_addition "$@"

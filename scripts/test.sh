#!/usr/bin/env bash
# Set-up, build, and run every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --preset everyday -j "$(nproc)"

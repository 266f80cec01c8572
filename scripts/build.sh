#!/usr/bin/env bash
# Builds the program, its pictures and its tests into build/ (the everyday preset).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset everyday
cmake --build --preset everyday -j "$(nproc)"

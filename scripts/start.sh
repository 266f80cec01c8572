#!/usr/bin/env bash
# Set-up, build, and start the program beside its picture folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cd build
exec ./addition10

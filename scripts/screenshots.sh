#!/usr/bin/env bash
# Re-makes the README's pictures of each screen from the real window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cmake --build build --target Screenshots
mkdir -p docs
docs=$(pwd)/docs
(cd build && QT_QPA_PLATFORM=offscreen ./Screenshots "$docs")
ls docs

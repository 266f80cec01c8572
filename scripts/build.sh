#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program, its pictures and its tests into build/ (the everyday preset).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset everyday
cmake --build --preset everyday -j "$(nproc)"

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt finds emscripten through an SDK's layout: Debian's emscripten is shown
# to it in one, /opt/emsdk, whose .emscripten this file becomes.
EMSCRIPTEN_ROOT = 'upstream/emscripten'

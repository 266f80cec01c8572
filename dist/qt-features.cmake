# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Qt that the Windows and the browser builds carry inside the program:
# what both leave out, read by Qt's own configure (cmake -C) before the
# platform's file (dist/<platform>/qt-features.cmake). A change here or
# there rebuilds that platform's Qt (scripts/cross-build.sh).

# Built statically, so the program stands alone; no examples, tests or
# benchmarks of Qt's own.
set(BUILD_SHARED_LIBS OFF CACHE BOOL "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
set(QT_BUILD_BENCHMARKS OFF CACHE BOOL "")
# Only what the program needs: no network, database, printing or D-Bus, no
# image formats it does not read.
foreach(feature sql network dbus printsupport concurrent testlib xml vulkan jpeg gif ico)
    set(FEATURE_${feature} OFF CACHE BOOL "")
endforeach()
# The libraries Qt brings with it, not the machine's that builds.
foreach(library zlib png freetype harfbuzz pcre2 doubleconversion)
    set(FEATURE_system_${library} OFF CACHE BOOL "")
endforeach()

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt for Windows, after dist/qt-features.cmake: widgets on Windows' own
# platform plugin, drawn without OpenGL, with the C++ runtime linked in.
set(CMAKE_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake CACHE FILEPATH "")
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(FEATURE_static_runtime ON CACHE BOOL "")
set(INPUT_opengl no CACHE STRING "")
foreach(feature opengl opengl_dynamic dynamicgl)
    set(FEATURE_${feature} OFF CACHE BOOL "")
endforeach()

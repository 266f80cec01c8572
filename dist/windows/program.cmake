# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the program needs on Windows; included by app/CMakeLists.txt.
# A program with a window of its own, which opens no console.
set_target_properties(addition10 PROPERTIES WIN32_EXECUTABLE ON)
target_link_libraries(addition10 PRIVATE addition_carried addition_windows_parts)
# Qt built statically has no plugin folder to look in: the platform plugin
# is linked in by name.
qt_import_plugins(addition10 INCLUDE Qt6::QWindowsIntegrationPlugin)

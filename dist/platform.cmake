# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Which platform the program is built for, and what that platform asks of
# every part of it; included by the top CMakeLists.txt before the parts.
# ADDITION_PLATFORM is desktop (Linux and its kin), windows or web, and
# ADDITION_PROGRAM_PARTS the file app/ includes to give the program what
# the platform's build adds to it.
if(WIN32)
    set(ADDITION_PLATFORM windows)
    # The icon and version resource.
    enable_language(RC)
elseif(EMSCRIPTEN)
    set(ADDITION_PLATFORM web)
    # The program's failures are exceptions, caught before they reach Qt;
    # emscripten leaves them out unless asked.
    add_compile_options(-fexceptions)
    add_link_options(-fexceptions)
else()
    set(ADDITION_PLATFORM desktop)
endif()
set(ADDITION_PROGRAM_PARTS "")
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${ADDITION_PLATFORM}/program.cmake)
    set(ADDITION_PROGRAM_PARTS ${CMAKE_CURRENT_LIST_DIR}/${ADDITION_PLATFORM}/program.cmake)
endif()

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The uninstaller's list of what the installer puts into its folder, for
# installer.nsi: every file and folder below FOLDER, deepest first, as
# NSIS commands, written to LIST. Usage:
#   cmake -DFOLDER=... -DLIST=... -P uninstall-list.cmake
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${FOLDER} ${FOLDER}/*)
# A folder sorts before what it holds: reversed, it comes after.
list(SORT entries)
list(REVERSE entries)
set(commands "")
foreach(entry IN LISTS entries)
    string(REPLACE "/" "\\" windows_path "${entry}")
    if(IS_DIRECTORY ${FOLDER}/${entry})
        string(APPEND commands "RMDir \"$INSTDIR\\${windows_path}\"\n")
    else()
        string(APPEND commands "Delete \"$INSTDIR\\${windows_path}\"\n")
    endif()
endforeach()
file(WRITE ${LIST} "${commands}")

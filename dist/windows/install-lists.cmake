# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the installer puts into its folder and what its uninstaller takes
# away, for installer.nsi, as NSIS commands: INSTALL_LIST, every file below
# FOLDER in the order of its name (so the same folder gives the same
# installer, whatever order the disk lists it in), and UNINSTALL_LIST,
# every file and folder, deepest first. Usage:
#   cmake -DFOLDER=... -DINSTALL_LIST=... -DUNINSTALL_LIST=... -P install-lists.cmake
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${FOLDER} ${FOLDER}/*)
list(SORT entries)
set(install "")
set(uninstall "")
# No folder name is "<none>": the first file always says where it goes.
set(into "<none>")
foreach(entry IN LISTS entries)
    string(REPLACE "/" "\\" windows_path "${entry}")
    # A folder sorts before what it holds: put before what came, it is
    # removed after.
    if(IS_DIRECTORY ${FOLDER}/${entry})
        string(APPEND install "CreateDirectory \"$INSTDIR\\${windows_path}\"\n")
        set(uninstall "RMDir \"$INSTDIR\\${windows_path}\"\n${uninstall}")
        continue()
    endif()
    set(uninstall "Delete \"$INSTDIR\\${windows_path}\"\n${uninstall}")
    get_filename_component(folder_of_entry "${entry}" DIRECTORY)
    if(NOT folder_of_entry STREQUAL into)
        string(REPLACE "/" "\\" windows_folder "${folder_of_entry}")
        if(windows_folder STREQUAL "")
            string(APPEND install "SetOutPath \"$INSTDIR\"\n")
        else()
            string(APPEND install "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
        endif()
        set(into "${folder_of_entry}")
    endif()
    string(APPEND install "File \"${FOLDER}/${entry}\"\n")
endforeach()
file(WRITE ${INSTALL_LIST} "${install}")
file(WRITE ${UNINSTALL_LIST} "${uninstall}")

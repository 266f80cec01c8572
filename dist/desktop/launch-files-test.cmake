# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The command and the menu entry written for install folders given as
# absolute paths, as a distribution may give them (-DCMAKE_INSTALL_BINDIR=
# /usr/games): such a folder is used as it is, never joined onto the prefix.
# Usage: cmake -DTEMPLATE_DIR=data -DOUT_DIR=DIR -P launch-files-test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/LaunchFiles.cmake)

write_launch_files(PREFIX /opt/addition10 BINDIR /usr/games LIBEXECDIR libexec
                   DATADIR /srv/schule/share APP_ID de.addition10.addition10
                   TEMPLATE_DIR "${TEMPLATE_DIR}" OUT_DIR "${OUT_DIR}")
file(READ "${OUT_DIR}/addition10" command)
file(READ "${OUT_DIR}/de.addition10.addition10.desktop" entry)
set(failed "")
foreach(expected IN ITEMS "cd '/srv/schule/share/addition10'"
                          "exec '/opt/addition10/libexec/addition10/addition10'")
    string(FIND "${command}" "${expected}" at)
    if(at EQUAL -1)
        string(APPEND failed "the command lacks ${expected}\n")
    endif()
endforeach()
foreach(expected IN ITEMS "\nExec=/usr/games/addition10\n" "\nPath=/srv/schule/share/addition10\n")
    string(FIND "${entry}" "${expected}" at)
    if(at EQUAL -1)
        string(STRIP "${expected}" line)
        string(APPEND failed "the menu entry lacks ${line}\n")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "${failed}")
endif()
message(STATUS "PASS absolute install folders are taken as they are")

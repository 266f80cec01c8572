# SPDX-FileCopyrightText: 2027 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The NSIS installer from installer.nsi and the lists install-lists.cmake
# wrote, for the build and for the packages of other versions its test
# makes. It is told the Windows Installer package's upgrade code, so that
# it knows that package when it is installed.
# Usage:
#   cmake -DMAKENSIS=... -DVERSION=1.0.0 -DFOLDER=... -DINSTALL_LIST=...
#         -DUNINSTALL_LIST=... -DICON=... -DOUTPUT=...-setup.exe -P make-setup.cmake
foreach(input MAKENSIS VERSION FOLDER INSTALL_LIST UNINSTALL_LIST ICON OUTPUT)
    if(NOT DEFINED ${input})
        message(FATAL_ERROR "make-setup.cmake needs -D${input}=...")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/msi-codes.cmake)
file(REMOVE ${OUTPUT})
execute_process(
    COMMAND ${MAKENSIS} -INPUTCHARSET UTF8 -V2 -DVERSION=${VERSION} -DFOLDER=${FOLDER}
            -DINSTALL_LIST=${INSTALL_LIST} -DUNINSTALL_LIST=${UNINSTALL_LIST} -DICON=${ICON}
            -DMSI_UPGRADE_CODE=${MSI_UPGRADE_CODE} -DOUTFILE=${OUTPUT}
            ${CMAKE_CURRENT_LIST_DIR}/installer.nsi
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "makensis failed (status ${status})")
endif()

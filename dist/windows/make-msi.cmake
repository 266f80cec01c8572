# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows Installer package from installer.wxs and the file list
# install-lists.cmake wrote, with wixl; then finish-msi.py gives it what
# wixl cannot: German as the package's language, the source's date instead
# of now, a package code derived from what is inside instead of a random
# one, ZAHLENFELD, ZERLEGEN, VORLESEN and INSTALLDIR as secure properties, and a string pool
# and a summary that hold the code page they declare. Any word from wixl
# fails the build: it drops what it does not know with a warning and exit
# status 0.
# Usage:
#   cmake -DWIXL=... -DPYTHON=... -DWXS=installer.wxs -DMSI_LIST=files.wxs
#         -DICON=... -DVERSION=1.0.0 -DSOURCE_DATE=SECONDS -DOUTPUT=....msi
#         -P make-msi.cmake
foreach(input WIXL PYTHON WXS MSI_LIST ICON VERSION SOURCE_DATE OUTPUT)
    if(NOT DEFINED ${input})
        message(FATAL_ERROR "make-msi.cmake needs -D${input}=...")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/msi-codes.cmake)
msi_product_code(${VERSION} product_code)
# The package code names these very bytes: the version, the description,
# the icon and every installed file (the file list carries their digest).
# Where the build's folder lies is not part of the package.
file(SHA256 ${WXS} wxs_digest)
file(READ ${MSI_LIST} list_text)
string(REGEX REPLACE "Source=\"[^\"]*\"" "" list_text "${list_text}")
string(SHA256 list_digest "${list_text}")
file(SHA256 ${ICON} icon_digest)
string(UUID package_code NAMESPACE ${MSI_CODE_NAMESPACE}
       NAME "package ${VERSION} ${wxs_digest} ${list_digest} ${icon_digest}" TYPE SHA1 UPPER)

file(REMOVE ${OUTPUT})
execute_process(
    COMMAND ${WIXL} --arch x64 -D Version=${VERSION} -D ProductCode=${product_code}
            -D UpgradeCode=${MSI_UPGRADE_CODE}
            -D Icon=${ICON} -o ${OUTPUT} ${WXS} ${MSI_LIST}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE said
    ERROR_VARIABLE said)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "wixl (status ${status}) said:\n${said}")
endif()

execute_process(
    COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/finish-msi.py ${OUTPUT} {${package_code}} ${SOURCE_DATE} ZAHLENFELD ZERLEGEN VORLESEN INSTALLDIR
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "finishing ${OUTPUT} failed (status ${status})")
endif()

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Windows folder and the web folder both ship beside the program:
# the read-me, the licences and the whole source. Included by
# dist/CMakeLists.txt for a build against a Qt that scripts/cross-build.sh
# built, which leaves Qt's licences and its Debian version in its prefix.
get_filename_component(ADDITION_QT_PREFIX ${Qt6_DIR}/../../.. ABSOLUTE)
if(NOT EXISTS ${ADDITION_QT_PREFIX}/debian-version OR NOT IS_DIRECTORY ${ADDITION_QT_PREFIX}/LICENSES)
    message(FATAL_ERROR "The Qt in ${ADDITION_QT_PREFIX} has no debian-version and LICENSES "
                        "beside it: build it with scripts/${ADDITION_PLATFORM}-build.sh.")
endif()
file(STRINGS ${ADDITION_QT_PREFIX}/debian-version ADDITION_QT_DEB_VERSION LIMIT_COUNT 1)

# The same source gives the same bytes: every time that goes into what is
# shipped is the source's own date, SOURCE_DATE_EPOCH (which Qt's resource
# compiler and the linker read too); without it, now.
string(TIMESTAMP ADDITION_SOURCE_DATE "%s" UTC)

# The source as the build saw it, without what builds and checkouts leave,
# and with nothing of the checkout's own: times, owners, a umask.
get_filename_component(source_parent ${PROJECT_SOURCE_DIR} DIRECTORY)
get_filename_component(source_name ${PROJECT_SOURCE_DIR} NAME)
set(ADDITION_SOURCE_ARCHIVE ${CMAKE_BINARY_DIR}/addition10-${PROJECT_VERSION}.tar.xz)
add_custom_target(source_archive
    COMMAND tar -C ${source_parent} --sort=name --owner=0 --group=0 --numeric-owner
            --mtime=@${ADDITION_SOURCE_DATE} --mode=u+rwX,go+rX,go-w
            --exclude=${source_name}/build* --exclude=${source_name}/obj-*
            --exclude=${source_name}/.git -cJf ${ADDITION_SOURCE_ARCHIVE} ${source_name}
    BYPRODUCTS ${ADDITION_SOURCE_ARCHIVE}
    COMMENT "Packing the source"
    VERBATIM
)

# ship_read_me_licences_and_source(COMPONENT LICENCE-NAME FILE ...): into
# COMPONENT, the platform's LIESMICH.txt with its versions filled in (with
# the line ends of Windows' editor), the program's and Qt's licences, then
# each further FILE as Lizenzen/LICENCE-NAME, and the source.
function(ship_read_me_licences_and_source component)
    set(VERSION ${PROJECT_VERSION})
    set(QT_DEB_VERSION ${ADDITION_QT_DEB_VERSION})
    string(REGEX REPLACE "\\+.*" "" QT_VERSION "${QT_DEB_VERSION}")
    string(REPLACE "+" "%2B" QT_DEB_VERSION_URL "${QT_DEB_VERSION}")
    configure_file(LIESMICH.txt ${CMAKE_CURRENT_BINARY_DIR}/LIESMICH.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LIESMICH.txt DESTINATION . COMPONENT ${component})
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt DESTINATION Lizenzen
            COMPONENT ${component})
    install(DIRECTORY ${ADDITION_QT_PREFIX}/LICENSES/ DESTINATION Lizenzen/Qt COMPONENT ${component}
            FILES_MATCHING PATTERN "*.txt" PATTERN "LicenseRef-Qt-Commercial.txt" EXCLUDE)
    set(licences ${ARGN})
    while(licences)
        list(POP_FRONT licences name file)
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "${file} is missing: the licence of ${name} is shipped from it")
        endif()
        install(FILES ${file} DESTINATION Lizenzen RENAME ${name} COMPONENT ${component})
    endwhile()
    install(FILES ${ADDITION_SOURCE_ARCHIVE} DESTINATION Quelltext COMPONENT ${component})
endfunction()

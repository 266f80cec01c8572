# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The last step of installing the folder to publish, run by the install
# rules of dist/web: start.js, which fetches exactly the pictures the
# program reads, and each file also compressed, for servers that send it so.
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB pictures RELATIVE ${folder}/bilder ${folder}/bilder/*)
list(SORT pictures)
list(TRANSFORM pictures PREPEND "\"")
list(TRANSFORM pictures APPEND "\"")
list(JOIN pictures "," PICTURES)
set(PICTURES "[${PICTURES}]")
message(STATUS "Installing: ${folder}/start.js")
configure_file(${ADDITION_START_JS} ${folder}/start.js @ONLY)
file(GLOB_RECURSE shipped ${folder}/*.html ${folder}/*.css ${folder}/*.js ${folder}/*.wasm
     ${folder}/*.bmp ${folder}/*.png)
foreach(file IN LISTS shipped)
    execute_process(COMMAND ${ADDITION_BROTLI} -f -k -q 11 ${file} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${ADDITION_GZIP} -f -k -9 -n ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The last step of installing the folder to publish, run by the install
# rules of dist/web: each file also compressed, for servers that send it so
# and for the page, which fetches the compressed copies itself; start.js,
# which fetches exactly the pictures the program reads and knows the
# program's sizes; and offline.js, the page's worker. Both know the mark of
# this build's files, which names the copies kept of them.
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

function(compress)
    foreach(file IN LISTS ARGN)
        execute_process(COMMAND ${ADDITION_BROTLI} -f -k -q 11 ${file} COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND ${ADDITION_GZIP} -f -k -9 -n ${file} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endfunction()

file(GLOB_RECURSE shipped ${folder}/*.html ${folder}/*.css ${folder}/*.js ${folder}/*.wasm
     ${folder}/*.webmanifest ${folder}/*.bmp ${folder}/*.png)
compress(${shipped})

file(GLOB pictures RELATIVE ${folder}/bilder ${folder}/bilder/*)
list(FILTER pictures EXCLUDE REGEX "\\.(br|gz)$")
list(SORT pictures)
list(TRANSFORM pictures PREPEND "\"")
list(TRANSFORM pictures APPEND "\"")
list(JOIN pictures "," PICTURES)
set(PICTURES "[${PICTURES}]")
file(SIZE ${folder}/addition10.wasm plain)
file(SIZE ${folder}/addition10.wasm.br brotli)
file(SIZE ${folder}/addition10.wasm.gz gzip)
set(PROGRAM_BYTES "{ plain: ${plain}, brotli: ${brotli}, gzip: ${gzip} }")

# The mark: every file of the folder, by name and content, and what
# start.js and offline.js are made from, which both carry it.
file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
list(FILTER files EXCLUDE REGEX "(\\.(br|gz)|^offline\\.js|^start\\.js)$")
list(SORT files)
set(contents "")
foreach(file IN LISTS files)
    file(SHA256 ${folder}/${file} sum)
    string(APPEND contents "${file} ${sum}\n")
endforeach()
file(SHA256 ${ADDITION_START_JS} sum)
string(APPEND contents "start.js ${sum}\n")
file(SHA256 ${ADDITION_OFFLINE_JS} sum)
string(APPEND contents "offline.js ${sum}\n")
string(SHA256 BUILD "${contents}")
string(SUBSTRING ${BUILD} 0 16 BUILD)

message(STATUS "Installing: ${folder}/start.js")
configure_file(${ADDITION_START_JS} ${folder}/start.js @ONLY)
compress(${folder}/start.js)
set(SHELL [=[["./", "start.js", "seite.css", "qtloader.js", "addition10.js",
    "addition10.webmanifest", "addition10.png", "addition10-180.png", "addition10-192.png",
    "addition10-512.png"]]=])
message(STATUS "Installing: ${folder}/offline.js")
configure_file(${ADDITION_OFFLINE_JS} ${folder}/offline.js @ONLY)
compress(${folder}/offline.js)

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The last step of installing the folder to publish, run by the install
# rules of dist/web: each file also compressed, for servers that send it so
# and for the page, which fetches the compressed copies itself; the page,
# whose every request names this build by its mark; start.js, which fetches
# exactly the pictures the program reads and knows the sizes of what it
# fetches; and offline.js, the page's worker, which knows every file of this
# build by its checksum, so that it keeps this build whole or not at all.
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

function(compress)
    foreach(file IN LISTS ARGN)
        execute_process(COMMAND ${ADDITION_BROTLI} -f -k -q 11 ${file} COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND ${ADDITION_GZIP} -f -k -9 -n ${file} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endfunction()

# A JavaScript list of quoted names, or an object of quoted names and values.
function(js_list out)
    set(items ${ARGN})
    list(TRANSFORM items PREPEND "\"")
    list(TRANSFORM items APPEND "\"")
    list(JOIN items ", " joined)
    set(${out} "[${joined}]" PARENT_SCOPE)
endfunction()

# The page's own files, fetched as they lie, and the program's, which the
# page fetches compressed and unpacks itself.
set(as_they_are index.html ${ADDITION_PAGE_SCRIPTS} offline-pictures.js seite.css
    addition10.webmanifest addition10.png addition10-180.png addition10-192.png
    addition10-512.png)
set(unpacked_by_the_page addition10.js qtloader.js addition10.wasm)
set(made_here index.html start.js offline.js)

file(GLOB_RECURSE shipped ${folder}/*.html ${folder}/*.css ${folder}/*.js ${folder}/*.wasm
     ${folder}/*.webmanifest ${folder}/*.bmp ${folder}/*.png)
compress(${shipped})

file(GLOB pictures RELATIVE ${folder}/bilder ${folder}/bilder/*)
list(FILTER pictures EXCLUDE REGEX "\\.(br|gz)$")
list(SORT pictures)
js_list(PICTURES ${pictures})
set(BITMAPS "")
foreach(picture IN LISTS pictures)
    if(picture MATCHES "\\.bmp$")
        file(SIZE ${folder}/bilder/${picture} size)
        list(APPEND BITMAPS "\"${picture}\": ${size}")
    endif()
endforeach()
list(JOIN BITMAPS ", " BITMAPS)
set(BITMAPS "{ ${BITMAPS} }")

# The program's files with their sizes as they are and compressed, and the
# first bytes of each as it is, by which the page knows a copy a server
# unpacked on the way.
set(LOADED "")
foreach(file IN LISTS unpacked_by_the_page)
    file(SIZE ${folder}/${file} plain)
    file(SIZE ${folder}/${file}.br brotli)
    file(SIZE ${folder}/${file}.gz gzip)
    file(READ ${folder}/${file} start LIMIT 4 HEX)
    string(REGEX REPLACE "(..)" "0x\\1, " start "${start}")
    string(REGEX REPLACE ", $" "" start "${start}")
    list(APPEND LOADED "\"${file}\": { plain: ${plain}, brotli: ${brotli}, gzip: ${gzip}, start: [${start}] }")
endforeach()
list(JOIN LOADED ",\n        " LOADED)
set(LOADED "{\n        ${LOADED},\n    }")

# The mark: every file of the folder, by name and content, and what the
# files made here are made from, which carry it.
file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
list(REMOVE_ITEM files ${made_here})
list(SORT files)
set(contents "")
foreach(file IN LISTS files)
    file(SHA256 ${folder}/${file} sum)
    string(APPEND contents "${file} ${sum}\n")
endforeach()
foreach(file IN LISTS made_here)
    file(SHA256 ${ADDITION_WEB_SOURCE}/${file} sum)
    string(APPEND contents "${file} ${sum}\n")
endforeach()
string(SHA256 BUILD "${contents}")
string(SUBSTRING ${BUILD} 0 16 BUILD)

# The page's scripts, in the order they run, each naming this build.
set(SCRIPTS "")
foreach(script IN LISTS ADDITION_PAGE_SCRIPTS)
    string(APPEND SCRIPTS "<script src=\"${script}?b=${BUILD}\"></script>\n")
endforeach()
string(STRIP "${SCRIPTS}" SCRIPTS)

foreach(file index.html start.js)
    message(STATUS "Installing: ${folder}/${file}")
    configure_file(${ADDITION_WEB_SOURCE}/${file} ${folder}/${file} @ONLY)
    compress(${folder}/${file})
endforeach()

# The worker's list: each file of the build in each of its forms.
set(FILES "")
foreach(file IN LISTS as_they_are unpacked_by_the_page)
    foreach(form "" .br .gz)
        file(SHA256 ${folder}/${file}${form} sum)
        list(APPEND FILES "\"${file}${form}\": \"${sum}\"")
    endforeach()
endforeach()
list(JOIN FILES ",\n    " FILES)
set(FILES "{\n    ${FILES},\n}")
js_list(AS_THEY_ARE ${as_they_are})
js_list(UNPACKED_BY_THE_PAGE ${unpacked_by_the_page})
message(STATUS "Installing: ${folder}/offline.js")
configure_file(${ADDITION_WEB_SOURCE}/offline.js ${folder}/offline.js @ONLY)
compress(${folder}/offline.js)

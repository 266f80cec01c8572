# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the installers put into their folder, from one walk over FOLDER in
# the order of its names (so the same folder gives the same installers,
# whatever order the disk lists it in):
# - INSTALL_LIST and UNINSTALL_LIST, for installer.nsi, as NSIS commands:
#   every file to install, and every file and folder to remove, deepest
#   first;
# - MSI_LIST, for installer.wxs: every folder and file, each file a 64-bit
#   component of its own, all in the component group ProgramFiles; its
#   names derive from the path, and a comment carries a digest of every
#   file's content, from which make-msi.cmake derives the package code. A
#   program or library carries the version its own resource gives: Windows
#   Installer compares a versioned file by it, on a repair as on an upgrade.
# Usage:
#   cmake -DFOLDER=... -DINSTALL_LIST=... -DUNINSTALL_LIST=... -DMSI_LIST=... -P install-lists.cmake
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${FOLDER} ${FOLDER}/*)
list(SORT entries)
set(install "")
set(uninstall "")
set(msi_folders "")
set(msi_components "")
set(contents "")
# No folder name is "<none>": the first file always says where it goes.
set(into "<none>")
# The MSI's folders still open, innermost last.
set(open_folders "")

function(xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# pe_version(FILE OUT): the file version of a program or library, as
# "1.2.3.4", from the fixed part of its version resource (found by its
# signature, FEEF04BD, at a byte's start); "" where it has none.
function(pe_version path out)
    file(READ ${path} hex HEX)
    set(version "")
    set(from 0)
    set(at 0)
    while(NOT at EQUAL -1)
        string(SUBSTRING "${hex}" ${from} -1 rest)
        string(FIND "${rest}" "bd04effe" at)
        if(at EQUAL -1)
            break()
        endif()
        math(EXPR at "${from} + ${at}")
        math(EXPR odd "${at} % 2")
        if(odd EQUAL 0)
            # After the signature: the structure's version, then the file
            # version's high and low words, each little-endian.
            set(parts "")
            foreach(word 8 12)
                math(EXPR word_at "${at} + ${word} * 2")
                string(SUBSTRING "${hex}" ${word_at} 8 bytes)
                string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3;\\2\\1" halves "${bytes}")
                foreach(half IN LISTS halves)
                    math(EXPR number "0x${half}")
                    list(APPEND parts ${number})
                endforeach()
            endforeach()
            list(JOIN parts "." version)
            break()
        endif()
        math(EXPR from "${at} + 1")
    endwhile()
    set(${out} "${version}" PARENT_SCOPE)
endfunction()

foreach(entry IN LISTS entries)
    string(REPLACE "/" "\\" windows_path "${entry}")
    get_filename_component(folder_of_entry "${entry}" DIRECTORY)
    get_filename_component(name "${entry}" NAME)
    xml_escape("${name}" xml_name)
    string(SHA1 id "${entry}")
    string(SUBSTRING ${id} 0 32 id)
    # Close the MSI's folders this entry is not in.
    # (By their count: a folder may be called "off".)
    list(LENGTH open_folders depth)
    while(depth GREATER 0)
        list(GET open_folders -1 innermost)
        if(folder_of_entry STREQUAL innermost)
            break()
        endif()
        list(POP_BACK open_folders)
        math(EXPR depth "${depth} - 1")
        string(APPEND msi_folders "</Directory>\n")
    endwhile()
    # A folder sorts before what it holds: put before what came, it is
    # removed after.
    if(IS_DIRECTORY ${FOLDER}/${entry})
        string(APPEND install "CreateDirectory \"$INSTDIR\\${windows_path}\"\n")
        set(uninstall "RMDir \"$INSTDIR\\${windows_path}\"\n${uninstall}")
        string(APPEND msi_folders "<Directory Id=\"d${id}\" Name=\"${xml_name}\">\n")
        list(APPEND open_folders "${entry}")
        continue()
    endif()
    set(uninstall "Delete \"$INSTDIR\\${windows_path}\"\n${uninstall}")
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
    xml_escape("${FOLDER}/${entry}" xml_source)
    set(version_attribute "")
    if(entry MATCHES "\\.([Ee][Xx][Ee]|[Dd][Ll][Ll])$")
        pe_version(${FOLDER}/${entry} version)
        if(version STREQUAL "")
            message(FATAL_ERROR "${entry} has no version resource")
        endif()
        set(version_attribute " DefaultVersion=\"${version}\"")
    endif()
    string(APPEND msi_folders
           "<Component Id=\"c${id}\" Guid=\"*\" Win64=\"yes\">"
           "<File Id=\"f${id}\" Source=\"${xml_source}\" Name=\"${xml_name}\" KeyPath=\"yes\"${version_attribute}/>"
           "</Component>\n")
    string(APPEND msi_components "<ComponentRef Id=\"c${id}\"/>\n")
    file(SHA256 ${FOLDER}/${entry} digest)
    string(APPEND contents "${digest}  ${entry}\n")
endforeach()
foreach(folder IN LISTS open_folders)
    string(APPEND msi_folders "</Directory>\n")
endforeach()
file(WRITE ${INSTALL_LIST} "${install}")
file(WRITE ${UNINSTALL_LIST} "${uninstall}")
string(SHA256 contents_digest "${contents}")
file(WRITE ${MSI_LIST}
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
     "<!-- Written by install-lists.cmake; contents ${contents_digest} -->\n"
     "<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">\n"
     "<Fragment>\n<DirectoryRef Id=\"INSTALLDIR\">\n${msi_folders}</DirectoryRef>\n</Fragment>\n"
     "<Fragment>\n<ComponentGroup Id=\"ProgramFiles\">\n${msi_components}</ComponentGroup>\n</Fragment>\n"
     "</Wix>\n")

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The command and the menu entry name the installed program and its data
# folder by full path, so they are written for the prefix that is installed
# to: at install time (cmake --install --prefix DIR), and once at configure
# time for the checks of the build.

# A folder of GNUInstallDirs (relative, or absolute as given) under `prefix`.
function(launch_files_full_path out prefix dir)
    if(IS_ABSOLUTE "${dir}")
        set(${out} "${dir}" PARENT_SCOPE)
    else()
        set(${out} "${prefix}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

# Writes OUT_DIR/addition10 (the command) and OUT_DIR/APP_ID.desktop (the
# menu entry) from the templates in TEMPLATE_DIR.
function(write_launch_files)
    cmake_parse_arguments(arg "" "PREFIX;BINDIR;LIBEXECDIR;DATADIR;APP_ID;TEMPLATE_DIR;OUT_DIR"
                          "" ${ARGN})
    launch_files_full_path(bindir "${arg_PREFIX}" "${arg_BINDIR}")
    launch_files_full_path(libexecdir "${arg_PREFIX}" "${arg_LIBEXECDIR}")
    launch_files_full_path(datadir "${arg_PREFIX}" "${arg_DATADIR}")
    set(command "${bindir}/addition10")
    set(program "${libexecdir}/addition10/addition10")
    set(data "${datadir}/addition10")

    # The command: each path in single quotes, a quote in it closed and escaped.
    string(REPLACE "'" "'\\''" APP_PROGRAM_QUOTED "${program}")
    string(REPLACE "'" "'\\''" APP_DATA_DIR_QUOTED "${data}")
    set(APP_PROGRAM_QUOTED "'${APP_PROGRAM_QUOTED}'")
    set(APP_DATA_DIR_QUOTED "'${APP_DATA_DIR_QUOTED}'")
    configure_file("${arg_TEMPLATE_DIR}/addition10.sh.in" "${arg_OUT_DIR}/addition10" @ONLY)

    # The menu entry's Exec, quoted as the freedesktop.org desktop entry format asks
    # when the path holds a reserved character; its string escapes apply
    # on top, so a backslash in the path is written four times.
    set(exec "${command}")
    if(exec MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`]")
        string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
        set(exec "\"${exec}\"")
    endif()
    string(REPLACE "%" "%%" exec "${exec}")
    string(REPLACE "\\" "\\\\" APP_EXEC "${exec}")
    string(REPLACE "\\" "\\\\" APP_PATH "${data}")
    set(APP_ID "${arg_APP_ID}")
    configure_file("${arg_TEMPLATE_DIR}/app.desktop.in" "${arg_OUT_DIR}/${arg_APP_ID}.desktop" @ONLY)
endfunction()

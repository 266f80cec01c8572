# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Layout.h from layout.txt: the window's boxes as constants of C++, looked up
# by name at compile time, so that a name the table lacks fails the build.
# The target addition_layout gives the header to every part that lays out
# or checks the window, and to the rules, whose picture sizes are the box's.
function(addition_write_layout table header)
    file(STRINGS ${table} lines)
    set(rows "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "#.*" "" line "${line}")
        string(STRIP "${line}" line)
        if(line STREQUAL "")
            continue()
        endif()
        if(NOT line MATCHES "^([A-Za-z0-9.]+) +([0-9]+) +([0-9]+) +([0-9]+) +([0-9]+)$")
            message(FATAL_ERROR "${table}: not a box: ${line}")
        endif()
        string(APPEND rows "    {\"${CMAKE_MATCH_1}\", {${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, "
                           "${CMAKE_MATCH_4}, ${CMAKE_MATCH_5}}},\n")
    endforeach()
    file(CONFIGURE OUTPUT ${header} @ONLY CONTENT [=[
// Written by window/Layout.cmake from window/layout.txt; change that file.
#pragma once

#include <stdexcept>
#include <string_view>

namespace Layout {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

struct Named {
    std::string_view name;
    Box box;
};

inline constexpr Named kBoxes[] = {
@rows@};

// The box of that name; a name the table lacks is no constant, and so
// fails the build where it is asked for at compile time.
constexpr Box at(std::string_view name) {
    for (const Named& named : kBoxes) {
        if (named.name == name) {
            return named.box;
        }
    }
    throw std::invalid_argument("no such box in window/layout.txt");
}

} // namespace Layout
]=])
endfunction()

set(ADDITION_LAYOUT_TABLE ${CMAKE_CURRENT_LIST_DIR}/layout.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ADDITION_LAYOUT_TABLE})
addition_write_layout(${ADDITION_LAYOUT_TABLE} ${CMAKE_BINARY_DIR}/layout/Layout.h)
add_library(addition_layout INTERFACE)
target_include_directories(addition_layout INTERFACE ${CMAKE_BINARY_DIR}/layout)

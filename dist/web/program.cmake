# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the program needs in the browser; included by app/CMakeLists.txt.
target_link_libraries(addition10 PRIVATE addition_carried)
# The page fetches the pictures while the program loads, and the program
# starts once they are in its files.
set_target_properties(addition10 PROPERTIES
    QT_WASM_EXTRA_EXPORTED_METHODS "addRunDependency,removeRunDependency")
# The page allows no script made from a string at run time, so Qt's
# JavaScript bindings are linked without it.
target_link_options(addition10 PRIVATE -sDYNAMIC_EXECUTION=0)

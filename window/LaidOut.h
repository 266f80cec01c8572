// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Layout.h"

#include <QRect>

#include <string_view>

// A box of the window's layout (window/layout.txt) as Qt's rectangle, taken
// at compile time: a name the layout lacks fails the build.
consteval QRect laidOut(std::string_view name) {
    const Layout::Box box = Layout::at(name);
    return {box.left, box.top, box.width, box.height};
}

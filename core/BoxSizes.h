// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Layout.h"

// The two sizes of the window's picture box. The task screen shows the
// quantity in the small box; the start, reward and final screens use the
// large one. The pictures are drawn to fit their box, so none is cut.
namespace BoxSizes {

struct Size {
    int width;
    int height;
};

inline constexpr Size kLarge{Layout::at("Image1").width, Layout::at("Image1").height};
inline constexpr Size kSmall{Layout::at("Image1.task").width, Layout::at("Image1.task").height};

} // namespace BoxSizes

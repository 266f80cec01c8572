// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two sizes of the window's picture box. The task screen shows the
// quantity in the small box; the start, reward and final screens use the
// large one. The pictures are drawn to fit their box, so none is cut.
namespace BoxSizes {

struct Size {
    int width;
    int height;
};

inline constexpr Size kLarge{400, 220};
inline constexpr Size kSmall{300, 145};

} // namespace BoxSizes

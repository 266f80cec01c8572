// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The program's look: one widget style on every desktop, so the fixed
// layout fits the same everywhere, and free stand-ins for the fonts the
// layout asks for by name: a plain sans for the small texts and Andika,
// drawn for beginning readers, for the large digits.
namespace Look {

inline constexpr const char* kSans = "MS Sans Serif";
inline constexpr const char* kDigits = "LA8";
// The least a child's fingertip hits surely: 9 mm, 34 pixels at 96 dots an
// inch, and one pixel more. At a scale of 125 % or 175 % a button's edges
// fall between the screen's pixels, and one of 34 is drawn a fraction of a
// pixel under 9 mm.
inline constexpr int kTouchTarget = 35;

// The style and the stand-ins for the whole process; safe to call more
// than once.
void apply();
QFont font(const char* family, int pixelSize, bool bold = false);

} // namespace Look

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
// The least a child's fingertip hits surely: 9 mm at 96 dots an inch.
inline constexpr int kTouchTarget = 34;

// The style and the stand-ins for the whole process; safe to call more
// than once.
void apply();
QFont font(const char* family, int pixelSize, bool bold = false);

} // namespace Look

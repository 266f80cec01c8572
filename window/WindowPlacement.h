// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

// Puts the window at its laid-out place, moved just enough to lie fully on
// the screen's free area when that place would push it off.
namespace WindowPlacement {

QPoint fit(const QRect& wanted, const QRect& available);

} // namespace WindowPlacement

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>

// A golden five-pointed star, the reward for five right answers.
namespace Star {

void draw(QPainter& p, QPointF centre, double radius);

} // namespace Star

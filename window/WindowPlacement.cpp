// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowPlacement.h"

#include <algorithm>

namespace {
// Keeps [start, start + length) inside [low, high); a span longer than that
// keeps its start edge visible, where the caption begins.
int fitSpan(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}
} // namespace

QPoint WindowPlacement::fit(const QRect& wanted, const QRect& available) {
    return {fitSpan(wanted.left(), wanted.width(), available.left(),
                    available.left() + available.width()),
            fitSpan(wanted.top(), wanted.height(), available.top(),
                    available.top() + available.height())};
}

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>

// A ten-frame: two rows of five places, filled row by row so that five and
// ten are seen at a glance. Empty places stay clearly visible as rings.
class TenFrame {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 2;

    TenFrame(QPointF topLeft, double cell, QColor fill)
        : topLeft_(topLeft), cell_(cell), fill_(fill) {}

    double width() const { return kColumns * cell_; }
    double height() const { return kRows * cell_; }

    // `first` counters of the first colour, then `second` of the second.
    void draw(QPainter& p, int first, int second = 0) const;

    static const QColor kBlue;
    static const QColor kOrange;

private:
    void counter(QPainter& p, QPointF centre, QColor colour) const;

    QPointF topLeft_;
    double cell_;
    QColor fill_;
};

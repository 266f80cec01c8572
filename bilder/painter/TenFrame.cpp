// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TenFrame.h"

#include <QRadialGradient>

// Paints a ten-frame in layers: background, grid, places, then the border, which comes last to
// cover the ends of the grid lines. Places are numbered row by row, and draw() hands the filled
// ones to counter().
const QColor TenFrame::kBlue(0x2E, 0x6B, 0xD6);
const QColor TenFrame::kOrange(0xF5, 0x9E, 0x0B);

void TenFrame::draw(QPainter& p, int first, int second) const {
    const QRectF outline(topLeft_, QSizeF(width(), height()));
    p.setPen(Qt::NoPen);
    p.setBrush(fill_);
    p.drawRect(outline);

    p.setPen(QPen(QColor(0x90, 0xA4, 0xAE), 1.5));
    for (int c = 1; c < kColumns; ++c) {
        const double x = topLeft_.x() + c * cell_;
        p.drawLine(QPointF(x, outline.top()), QPointF(x, outline.bottom()));
    }
    const double middle = topLeft_.y() + cell_;
    // One line is enough only for two rows; a larger kRows would need a loop like the columns
    // have.
    p.drawLine(QPointF(outline.left(), middle), QPointF(outline.right(), middle));

    for (int i = 0; i < kColumns * kRows; ++i) {
        const QPointF centre(topLeft_.x() + (i % kColumns + 0.5) * cell_,
                             topLeft_.y() + (i / kColumns + 0.5) * cell_);
        // Place 7 is column 2, row 1, its centre 2.5 cells across and 1.5 down. Counters beyond
        // ten are dropped.
        if (i < first) {
            counter(p, centre, kBlue);
        } else if (i < first + second) {
            counter(p, centre, kOrange);
        } else {
            const double r = cell_ * 0.36;
            // Set anew for each ring, since counter() changes both pen and brush.
            p.setPen(QPen(QColor(0xB0, 0xBE, 0xC5), 1.5, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(centre, r, r);
        }
    }

    p.setPen(QPen(QColor(0x37, 0x47, 0x4F), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outline, 3, 3);
}

void TenFrame::counter(QPainter& p, QPointF centre, QColor colour) const {
    const double r = cell_ * 0.38;
    QRadialGradient shine(centre - QPointF(r / 3, r / 3), r * 1.4);
    shine.setColorAt(0, colour.lighter(150));
    shine.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(140), 1.5));
    p.setBrush(shine);
    p.drawEllipse(centre, r, r);
}

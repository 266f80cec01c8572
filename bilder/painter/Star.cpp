// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Star.h"

#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

// Draws a star as a polygon of ten corners 36 degrees apart, starting straight up and alternating
// between the full radius and 0.45 of it: 20 and 9 for a radius of 20. The painter keeps the pen
// and brush set here.
void Star::draw(QPainter& p, QPointF centre, double radius) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        points << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    QRadialGradient gold(centre - QPointF(radius / 4, radius / 3), radius * 1.2);
    gold.setColorAt(0, QColor(0xFF, 0xF1, 0x76));
    gold.setColorAt(1, QColor(0xFF, 0xC1, 0x07));
    p.setPen(QPen(QColor(0xE0, 0x8A, 0x00), std::max(1.5, radius / 14), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPolygon(points);
}

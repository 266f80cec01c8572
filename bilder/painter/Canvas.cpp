// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"

#include <QLinearGradient>

#include <algorithm>
#include <array>

// Draws a picture in laid-out pixels on an image that can hold more of them, and hands the image
// out at the end. The constructor opens painter_ on image_, so image_ must stay declared before
// it, and sets the scale that later drawing goes through. text() returns boxes that can be passed
// to confetti() to keep dots off the words. finish() comes last, as it closes the painter.
Canvas::Canvas(int width, int height, QColor top, QColor bottom, qreal ratio)
    : width_(width), height_(height),
      image_(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32),
      painter_(&image_) {
    painter_.setRenderHint(QPainter::Antialiasing);
    // The scale comes from the rounded image size, not from the ratio, so the drawing reaches the
    // edges exactly: 101 at 1.5 gives 152 pixels and a scale of 152/101.
    if (ratio != 1) {
        painter_.scale(static_cast<qreal>(image_.width()) / width,
                       static_cast<qreal>(image_.height()) / height);
    }
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    painter_.fillRect(QRect(0, 0, width, height), sky);
}

QRectF Canvas::text(const QString& words, QPointF centre, int pixelSize, QColor colour) {
    QFont font(QStringLiteral("Andika"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    painter_.setFont(font);
    painter_.setPen(colour);
    // Twice the picture's width around the centre, so words near an edge still centre on their
    // point.
    const QRectF box(centre.x() - width(), centre.y() - pixelSize, 2.0 * width(), 2.0 * pixelSize);
    QRectF drawn;
    painter_.drawText(box, Qt::AlignCenter, words, &drawn);
    return drawn;
}

void Canvas::confetti(int count, unsigned seed, const QList<QRectF>& clear) {
    // No red: on this program's screen red means a wrong answer.
    static const std::array<QColor, 5> colours{QColor(0x42, 0x85, 0xF4), QColor(0x34, 0xA8, 0x53),
                                               QColor(0xFB, 0xBC, 0x05), QColor(0x9C, 0x27, 0xB0),
                                               QColor(0xFF, 0x98, 0x00)};
    unsigned state = seed;
    // Repeatable numbers from 0 to range - 1; range must not be 0. Unsigned arithmetic wraps by
    // definition, and the low 8 bits are dropped because they repeat soonest in such a sequence.
    const auto next = [&state](unsigned range) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % range;
    };
    painter_.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        painter_.setBrush(colours[static_cast<std::size_t>(i) % colours.size()]);
        // Three numbers are drawn for every dot, in this order and before the test below. A
        // skipped dot uses up its share too, so changing `clear` never moves the others.
        const double x = next(static_cast<unsigned>(width()));
        const double y = next(static_cast<unsigned>(height()));
        const double r = 2.0 + next(3);
        // A pixel of air around the dot, which antialiasing spreads.
        const QRectF dot(x - r - 1, y - r - 1, 2 * r + 2, 2 * r + 2);
        // A dot that hits a box is left out and not placed elsewhere, so fewer than `count` may
        // appear.
        if (std::any_of(clear.begin(), clear.end(),
                        [&dot](const QRectF& box) { return box.intersects(dot); })) {
            continue;
        }
        painter_.drawEllipse(QPointF(x, y), r, r);
    }
}

QImage Canvas::finish() {
    // The painter lets go of the image before it is handed out; nothing can be drawn through
    // painter() afterwards.
    painter_.end();
    return image_;
}

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>

// A picture being drawn on a soft background. Everything is drawn in the
// picture's own pixels at ratio 1; at a higher ratio the same drawing fills
// that many more pixels, so the picture is as sharp as the screen.
class Canvas {
public:
    Canvas(int width, int height, QColor top, QColor bottom, qreal ratio = 1);

    QPainter& painter() { return painter_; }
    // The size as laid out, whatever the ratio.
    int width() const { return width_; }
    int height() const { return height_; }

    const QImage& image() const { return image_; }

    // Friendly words in the children's font, centred on `centre`; returns
    // the box the letters take.
    QRectF text(const QString& words, QPointF centre, int pixelSize, QColor colour);
    // Small round dots scattered from a fixed seed, so the picture is the
    // same each time. No dot touches the `clear` boxes: a dot between
    // letters or on a star reads as part of it.
    void confetti(int count, unsigned seed, const QList<QRectF>& clear);

    // Ends the drawing and hands out the picture.
    QImage finish();

private:
    int width_;
    int height_;
    QImage image_;
    QPainter painter_;
};

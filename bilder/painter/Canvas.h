// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>

// A picture being drawn: a 24-bit bitmap with a soft background, written as
// an uncompressed Windows bitmap.
class Canvas {
public:
    Canvas(int width, int height, QColor top, QColor bottom);

    QPainter& painter() { return painter_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    const QImage& image() const { return image_; }

    // Friendly words in the children's font, centred on `centre`; returns
    // the box the letters take.
    QRectF text(const QString& words, QPointF centre, int pixelSize, QColor colour);
    // Small round dots scattered from a fixed seed, so the picture is the
    // same each time. No dot touches the `clear` boxes: a dot between
    // letters or on a star reads as part of it.
    void confetti(int count, unsigned seed, const QList<QRectF>& clear);

    // Throws std::runtime_error when the file cannot be written.
    void save(const QString& path);

private:
    QImage image_;
    QPainter painter_;
};

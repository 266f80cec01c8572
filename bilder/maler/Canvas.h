#pragma once

#include <QImage>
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

    // Friendly words in the children's font, centred on `centre`.
    void text(const QString& words, QPointF centre, int pixelSize, QColor colour);
    // Small round dots scattered from a fixed seed, so the picture is the same each time.
    void confetti(int count, unsigned seed);

    // Throws std::runtime_error when the file cannot be written.
    void save(const QString& path);

private:
    QImage image_;
    QPainter painter_;
};

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

// Runs a test in a current folder of its own, with an empty folder of
// pictures, and goes back afterwards.
class InFolder {
public:
    InFolder();
    ~InFolder();
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

    QString path() const;
    // Writes a file into the folder of pictures.
    void write(const QString& name, const QByteArray& bytes) const;
    void writeImage(const QString& name, const QImage& image, const char* format) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// `image` as a file of `format` holds it.
QByteArray encoded(const QImage& image, const char* format);

// A picture of which every pixel tells where it came from.
QImage numberedImage(int width, int height);
inline QImage numberedImage(QSize size) {
    return numberedImage(size.width(), size.height());
}

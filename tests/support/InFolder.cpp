// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

// Moves the process into a temporary folder for the life of the object and makes picture files to
// put there. The destructor's body runs before the members are destroyed, so the process has left
// the folder by the time QTemporaryDir removes it. The current folder is shared by the whole
// process, so objects that overlap must end in reverse order.
InFolder::InFolder() : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
    QDir().mkdir(QStringLiteral("bilder"));
}

InFolder::~InFolder() {
    QDir::setCurrent(previous_);
}

QString InFolder::path() const {
    return QDir::current().canonicalPath();
}

void InFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile file(QStringLiteral("bilder/") + name);
    // On failure QVERIFY2 marks the test as failed but returns only from this method; the caller
    // runs on.
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
             qPrintable(file.fileName()));
}

void InFolder::writeImage(const QString& name, const QImage& image, const char* format) const {
    write(name, encoded(image, format));
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage numberedImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red and green repeat every 256 pixels, and blue tells the repeats apart: x = 300, y
            // = 10 gives 44, 10, 64. Colours stay unique up to 1024 by 1024 pixels.
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 64 + (y / 256) * 16));
        }
    }
    return image;
}

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureLoader.h"

#include "BitmapHeader.h"
#include "PictureError.h"
#include "System.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

QString PictureLoader::fullPath(const QString& path) {
    const QString folder = System::currentFolder();
    // As the system writes paths: on Windows with backslashes.
    return QDir::toNativeSeparators(
        QDir::cleanPath(folder.isEmpty() ? path : QDir(folder).filePath(path)));
}

QImage PictureLoader::load(const QString& path) {
    QFile file;
    const System::Opening opening = System::openRegularFile(path, file);
    if (opening.outcome == System::Opening::Outcome::Failed) {
        throw PictureError(QStringLiteral("Datei %1 kann nicht geöffnet werden. %2")
                               .arg(fullPath(path), opening.reason)
                               .toStdString());
    }
    if (opening.outcome != System::Opening::Outcome::Opened ||
        !BitmapHeader::complete(file.peek(BitmapHeader::kBytesNeeded), file.size())) {
        throw PictureError(PictureError::kInvalid);
    }
    // The format is fixed: other picture data under a .bmp name is no bitmap.
    QImageReader reader(&file, "bmp");
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        throw PictureError(PictureError::kInvalid);
    }
    return image;
}

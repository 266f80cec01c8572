// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureVariant.h"

#include <QCryptographicHash>
#include <QFileInfo>

QString PictureVariant::path(const QString& picturePath, int scale) {
    const QFileInfo picture(picturePath);
    const QString name =
        QStringLiteral("%1@%2x.%3").arg(picture.completeBaseName()).arg(scale).arg(kFormat);
    return picture.path() + QLatin1Char('/') + name;
}

QString PictureVariant::fingerprint(const QImage& picture) {
    // The same pixels read from a 24-bit or a 32-bit file, or drawn in
    // memory, give the same fingerprint. Transparency is shown too, so it
    // counts: an opaque picture's alpha is full, and its fingerprint is
    // what it was before transparency counted.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    // A change detector, not a seal: the fastest of Qt's modern hashes.
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    const qint32 size[2] = {pixels.width(), pixels.height()};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(size), sizeof size));
    const auto row = static_cast<qsizetype>(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y) {
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(pixels.constScanLine(y)), row));
    }
    return QString::fromLatin1(hash.result().toHex());
}

void PictureVariant::stamp(QImage& variant, const QImage& picture) {
    variant.setText(QString::fromLatin1(kKey), fingerprint(picture));
}

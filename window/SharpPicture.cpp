// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SharpPicture.h"

#include "PictureVariant.h"
#include "System.h"

#include <QCache>
#include <QFile>
#include <QImageReader>

#include <vector>

namespace {
// Each answer shows a new picture; decoding its source again each time would
// cost a child on a sharp screen more than the answer itself. Enough for
// every shipped picture at ratio 2, in KiB.
constexpr int kCacheKiB = 32 * 1024;

QCache<QString, QImage>& cache() {
    static QCache<QString, QImage> shown(kCacheKiB);
    return shown;
}

// The source at `path` when it is a picture of `scale` times the size of
// `picture` and carries its fingerprint. Size and fingerprint stand before
// the pixels: a stale source is never decoded, and a source of another
// size never costs the fingerprint.
QImage readSource(const QString& path, const QImage& picture,
                  const std::function<QString()>& fingerprint, int scale, QSize size) {
    QFile file;
    if (System::openRegularFile(path, file).outcome != System::Opening::Outcome::Opened) {
        return {};
    }
    // Anything else under the name is passed over before the decoder
    // complains of it on the console.
    static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
    if (file.peek(kSignature.size()) != kSignature) {
        return {};
    }
    QImageReader reader(&file, PictureVariant::kFormat);
    reader.setAutoTransform(false);
    if (reader.size() != picture.size() * scale) {
        return {};
    }
    const QString stamp = fingerprint();
    const QString cacheKey =
        QStringLiteral("%1|%2|%3x%4").arg(path, stamp).arg(size.width()).arg(size.height());
    if (const QImage* known = cache().object(cacheKey)) {
        return *known;
    }
    QImage source;
    if (reader.text(QString::fromLatin1(PictureVariant::kKey)) != stamp || !reader.read(&source)) {
        return {};
    }
    QImage shown = source.size() == size
                       ? source
                       : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cache().insert(cacheKey, new QImage(shown), static_cast<int>(shown.sizeInBytes() / 1024));
    return shown;
}

// The scales worth trying, best first: those that cover the ratio from the
// smallest up, then the largest of those below it.
std::vector<int> scalesFor(qreal ratio) {
    std::vector<int> covering;
    std::vector<int> below;
    for (const int scale : PictureVariant::kScales) {
        (scale >= ratio ? covering : below).push_back(scale);
    }
    covering.insert(covering.end(), below.rbegin(), below.rend());
    return covering;
}
} // namespace

QImage SharpPicture::forRatio(const QImage& picture, const std::function<QString()>& fingerprint,
                              const QString& path, qreal ratio) {
    const QSize size(qRound(picture.width() * ratio), qRound(picture.height() * ratio));
    for (const int scale : scalesFor(ratio)) {
        QImage shown =
            readSource(PictureVariant::path(path, scale), picture, fingerprint, scale, size);
        if (!shown.isNull()) {
            return shown;
        }
    }
    return smooth(picture, ratio);
}

QImage SharpPicture::smooth(const QImage& picture, qreal ratio) {
    return picture.scaled(QSize(qRound(picture.width() * ratio), qRound(picture.height() * ratio)),
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

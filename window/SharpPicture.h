// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <functional>

// A picture for a screen of a device pixel ratio above 1, in that screen's
// own pixels: its size times the ratio, rounded.
namespace SharpPicture {

// `picture`, read from `path`, drawn from the smallest sharper source
// shipped beside it that covers the ratio and still belongs to it, brought
// to size smoothly; without one, the picture itself scaled smoothly. A
// source that is missing, unreadable, of the wrong size or drawn with
// another picture is passed over in silence: the picture itself was read,
// and the child sees it. `fingerprint` is asked only when a source of the
// right size stands beside the picture.
QImage forRatio(const QImage& picture, const std::function<QString()>& fingerprint,
                const QString& path, qreal ratio);

// `picture` scaled smoothly to its size times `ratio`.
QImage smooth(const QImage& picture, qreal ratio);

} // namespace SharpPicture

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureBox.h"

#include "PictureLoader.h"
#include "PictureVariant.h"
#include "SharpPicture.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent, QRect geometry) : QWidget(parent) {
    setGeometry(geometry);
}

void PictureBox::load(const QString& path) {
    QImage picture = PictureLoader::load(path);
    // The folder as it was when the picture was read: a sharper screen later
    // looks for its sources beside it, not in whatever folder is current then.
    path_ = PictureLoader::fullPath(path);
    picture_ = std::move(picture);
    fingerprint_.clear();
    sharp_ = QImage();
    update();
}

void PictureBox::clear() {
    picture_ = QImage();
    fingerprint_.clear();
    sharp_ = QImage();
    update();
}

const QImage& PictureBox::sharp(qreal ratio) {
    if (sharp_.isNull() || sharpRatio_ != ratio) {
        if (fingerprint_.isEmpty()) {
            fingerprint_ = PictureVariant::fingerprint(picture_);
        }
        sharp_ = SharpPicture::forRatio(picture_, fingerprint_, path_, ratio);
        sharpRatio_ = ratio;
    }
    return sharp_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    // Integer halves, as the box has always cut: an odd surplus loses its
    // extra pixel on the far side.
    const int x = (width() - picture_.width()) / 2;
    const int y = (height() - picture_.height()) / 2;
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1) {
        painter.drawImage(x, y, picture_);
        return;
    }
    // In the screen's own pixels, one to one: drawn through the window's
    // scale, a picture of a rounded size would be resampled once more.
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawImage(QPoint(qRound(x * ratio), qRound(y * ratio)), sharp(ratio));
}

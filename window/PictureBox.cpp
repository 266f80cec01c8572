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
    drawn_ = nullptr;
    fingerprint_.clear();
    sharp_ = QImage();
    update();
}

void PictureBox::showDrawn(std::function<QImage(qreal)> draw) {
    picture_ = draw(1);
    picture_.setDevicePixelRatio(1);
    drawn_ = std::move(draw);
    path_.clear();
    fingerprint_.clear();
    sharp_ = QImage();
    update();
}

void PictureBox::clear() {
    picture_ = QImage();
    drawn_ = nullptr;
    fingerprint_.clear();
    sharp_ = QImage();
    update();
}

void PictureBox::lookAgain() {
    sharp_ = QImage();
    update();
}

QRect PictureBox::shownPart(QPoint placed) const {
    return QRect(-placed, size()) & picture_.rect();
}

const QImage& PictureBox::sharp(qreal ratio, QRect part) {
    if (sharp_.isNull() || sharpRatio_ != ratio || sharpPart_ != part) {
        sharpRatio_ = ratio;
        sharpPart_ = part;
        if (part != picture_.rect()) {
            // Larger than the box: only what is seen is scaled, so a large
            // photograph never costs its whole size times the ratio squared.
            // No source belongs to a part of a picture.
            sharp_ = SharpPicture::smooth(picture_.copy(part), ratio);
            return sharp_;
        }
        if (drawn_) {
            sharp_ = drawn_(ratio);
            return sharp_;
        }
        sharp_ = SharpPicture::forRatio(
            picture_,
            [this] {
                if (fingerprint_.isEmpty()) {
                    fingerprint_ = PictureVariant::fingerprint(picture_);
                }
                return fingerprint_;
            },
            path_, ratio);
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
    const QPoint placed((width() - picture_.width()) / 2, (height() - picture_.height()) / 2);
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1) {
        painter.drawImage(placed, picture_);
        return;
    }
    const QRect part = shownPart(placed);
    const QPoint corner = placed + part.topLeft();
    // In the screen's own pixels, one to one: drawn through the window's
    // scale, a picture of a rounded size would be resampled once more.
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawImage(QPoint(qRound(corner.x() * ratio), qRound(corner.y() * ratio)),
                      sharp(ratio, part));
}

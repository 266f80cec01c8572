// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureBox.h"

#include "PictureLoader.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent, QRect geometry) : QWidget(parent) {
    setGeometry(geometry);
}

void PictureBox::load(const QString& path) {
    picture_ = PictureLoader::load(path);
    update();
}

void PictureBox::clear() {
    picture_ = QImage();
    update();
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
    painter.drawImage(x, y, picture_);
}

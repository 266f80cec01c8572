// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureBox.h"

#include "BitmapHeader.h"
#include "PictureError.h"
#include "PictureFile.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <unistd.h>

PictureBox::PictureBox(QWidget* parent, QRect geometry) : QWidget(parent) {
    setGeometry(geometry);
}

void PictureBox::load(const QString& path) {
    const int fd = PictureFile::open(path);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw PictureError(PictureError::kInvalid);
    }
    if (!BitmapHeader::complete(file.peek(BitmapHeader::kBytesNeeded), file.size())) {
        throw PictureError(PictureError::kInvalid);
    }
    // The format is fixed: other picture data under a .bmp name is no bitmap.
    QImageReader reader(&file, "bmp");
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        throw PictureError(PictureError::kInvalid);
    }
    picture_ = std::move(image);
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

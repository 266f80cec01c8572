// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TImage.h"

#include "BitmapHeader.h"
#include "PictureError.h"
#include "PictureFile.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <unistd.h>

namespace {
// A screen reader announces the box as a picture, not as an empty panel.
QAccessibleInterface* pictureRole(const QString&, QObject* object) {
    if (auto* box = dynamic_cast<TImage*>(object)) {
        return new QAccessibleWidget(box, QAccessible::Graphic);
    }
    return nullptr;
}
} // namespace

TImage::TImage(QWidget* parent, int left, int top, int width, int height) : QWidget(parent) {
    static const bool roleKnown = (QAccessible::installFactory(pictureRole), true);
    Q_UNUSED(roleKnown);
    setGeometry(left, top, width, height);
}

void TImage::SetSize(int width, int height) {
    resize(width, height);
}

void TImage::LoadFromFile(const QString& path) {
    const int fd = PictureFile::Open(path);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw PictureError(PictureError::kInvalid);
    }
    if (!BitmapHeader::Complete(file.peek(BitmapHeader::kBytesNeeded), file.size())) {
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

void TImage::Clear() {
    picture_ = QImage();
    update();
}

void TImage::paintEvent(QPaintEvent*) {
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

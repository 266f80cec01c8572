#include "TImage.h"

#include "BitmapHeader.h"
#include "PictureError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cerrno>
#include <cstring>

namespace {
const char* const kInvalid = "Bitmap ist ungültig";
} // namespace

TImage::TImage(QWidget* parent, int left, int top, int width, int height) : QWidget(parent) {
    setGeometry(left, top, width, height);
}

void TImage::SetSize(int width, int height) {
    resize(width, height);
}

void TImage::LoadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString full = QDir::cleanPath(QDir::current().absoluteFilePath(path));
        // Qt words a folder in its own English; the system's text matches
        // every other reason, in the user's language.
        const QString reason = QFileInfo(path).isDir()
                                   ? QString::fromLocal8Bit(std::strerror(EISDIR))
                                   : file.errorString();
        throw PictureError(QStringLiteral("Datei %1 kann nicht geöffnet werden. %2")
                               .arg(full, reason)
                               .toStdString());
    }
    if (!BitmapHeader::Complete(file.peek(BitmapHeader::kBytesNeeded), file.size())) {
        throw PictureError(kInvalid);
    }
    // The format is fixed: other picture data under a .bmp name is no bitmap.
    QImageReader reader(&file, "bmp");
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        throw PictureError(kInvalid);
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

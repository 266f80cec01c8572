// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// The picture box: shows a bitmap at its own size, centred in the box and
// never scaled, so a larger picture is cut equally on opposite sides. On a
// screen of a higher device pixel ratio the same picture fills the same
// place in that screen's own pixels, as sharp as its sources allow.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(QWidget* parent, QRect geometry);

    // Reads a Windows bitmap from `path`, relative to the current directory.
    // On failure throws PictureError and keeps the picture shown before.
    void load(const QString& path);

    // Shows what `draw` draws at a ratio, in place of a bitmap: drawn anew
    // for each screen, as sharp as that screen.
    void showDrawn(std::function<QImage(qreal)> draw);

    void clear();
    const QImage& picture() const { return picture_; }

    // Looks for the picture's sharper sources anew, as one may have come
    // since it was drawn.
    void lookAgain();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The part of the picture the box shows, in the picture's pixels.
    QRect shownPart(QPoint placed) const;
    const QImage& sharp(qreal ratio, QRect part);

    QImage picture_;
    // Where the picture was read, for its sharper sources.
    QString path_;
    // Found when a sharper screen first needs it, then kept with the picture.
    QString fingerprint_;
    // Where the picture is drawn by the program, not read.
    std::function<QImage(qreal)> drawn_;
    // What the sharp picture was made for.
    QImage sharp_;
    qreal sharpRatio_ = 0;
    QRect sharpPart_;
};

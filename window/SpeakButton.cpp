// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpeakButton.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

// Sets up a caption-less push button with a spoken name and tooltip, then paints a loudspeaker
// over the style's own button on each repaint.
SpeakButton::SpeakButton(QWidget* parent, QRect geometry) : QPushButton(parent) {
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Aufgabe vorlesen"));
    setToolTip(QStringLiteral("Aufgabe noch einmal vorlesen"));
}

void SpeakButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a square of 24 units in the button's middle, at any size
    // and any ratio of the screen.
    const qreal side = std::min(width(), height()) * 0.7;
    // Moved before scaling, so the offset stays in widget pixels: a 60 by 40 button gives side 28,
    // origin (16, 6) and 28/24 pixels per unit.
    painter.translate((width() - side) / 2, (height() - side) / 2);
    painter.scale(side / 24, side / 24);
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    QPainterPath speaker;
    speaker.moveTo(2, 9);
    speaker.lineTo(7, 9);
    speaker.lineTo(13, 3);
    speaker.lineTo(13, 21);
    speaker.lineTo(7, 15);
    speaker.lineTo(2, 15);
    speaker.closeSubpath();
    painter.fillPath(speaker, ink);
    QPen waves(ink, 2, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(waves);
    // Angles are sixteenths of a degree from three o'clock: both arcs span -50 to +50 degrees,
    // centred on y = 12 like the speaker.
    painter.drawArc(QRectF(11, 7.5, 7, 9), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(11, 3.5, 11, 17), -50 * 16, 100 * 16);
}

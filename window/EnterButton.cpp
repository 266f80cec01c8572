// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EnterButton.h"

#include <QKeyEvent>

EnterButton::EnterButton(QWidget* parent, QRect geometry, const QString& caption)
    : QPushButton(caption, parent) {
    setGeometry(geometry);
    setAutoDefault(false);
}

void EnterButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        // A held key must not click again on whatever takes this place.
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}

void EnterButton::focusInEvent(QFocusEvent* event) {
    // Qt draws the frame only after the keyboard moved the focus, and newer
    // versions forget that when the window is activated or clicked.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    QPushButton::focusInEvent(event);
}

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GrowingLabel.h"

// Sizes a label to its caption: setCaption marks the old size stale, and fit measures at once if
// the label is visible, otherwise when showEvent runs.
GrowingLabel::GrowingLabel(QWidget* parent, QRect laidOut, Qt::Alignment alignment)
    : QLabel(parent), laidOut_(laidOut) {
    setAlignment(alignment);
    setGeometry(laidOut);
}

void GrowingLabel::setCaption(const QString& text) {
    setText(text);
    fitted_ = false;
    if (isVisible()) {
        fit();
    }
}

void GrowingLabel::showEvent(QShowEvent* event) {
    if (!fitted_) {
        fit();
    }
    QLabel::showEvent(event);
}

void GrowingLabel::fit() {
    const QSize needed = sizeHint();
    // Compared with laidOut_, not the current size, so a short text after a long one shrinks the
    // label again.
    resize(std::max(laidOut_.width(), needed.width()),
           std::max(laidOut_.height(), needed.height()));
    fitted_ = true;
}

// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TLabel.h"

TLabel::TLabel(QWidget* parent, QRect laidOut, Qt::Alignment alignment)
    : QLabel(parent), laidOut_(laidOut) {
    setAlignment(alignment);
    setGeometry(laidOut);
}

void TLabel::SetCaption(const QString& text) {
    setText(text);
    // A hidden label is measured when next shown, with the font it has then.
    fitted_ = false;
    if (isVisible()) {
        fit();
    }
}

void TLabel::showEvent(QShowEvent* event) {
    if (!fitted_) {
        fit();
    }
    QLabel::showEvent(event);
}

void TLabel::fit() {
    const QSize needed = sizeHint();
    // Starts from laidOut_, not the current size: a width of 68 grows to a hint of 80, and a
    // shorter text brings 68 back.
    resize(std::max(laidOut_.width(), needed.width()),
           std::max(laidOut_.height(), needed.height()));
    fitted_ = true;
}

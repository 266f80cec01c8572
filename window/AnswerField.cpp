// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnswerField.h"

#include <QKeyEvent>

#include <algorithm>

AnswerField::AnswerField(QWidget* parent, QRect geometry) : QLineEdit(parent) {
    setGeometry(geometry);
    connect(this, &QLineEdit::textEdited, this, [this] { holdSelection_ = false; });
}

void AnswerField::selectAllUntilEdited() {
    selectAll();
    holdSelection_ = true;
}

void AnswerField::keepWholeSelected() {
    if (holdSelection_) {
        selectAll();
    }
}

bool AnswerField::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    // After the field's own handling, which would place the cursor or select a part.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        keepWholeSelected();
        break;
    default:
        break;
    }
    return handled;
}

void AnswerField::setTextColor(QColor color) {
    // A new palette repaints and re-polishes the field even when it is the same.
    if (textColor() == color) {
        return;
    }
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

QColor AnswerField::textColor() const {
    return palette().color(QPalette::Text);
}

void AnswerField::setBackgroundColor(QColor color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void AnswerField::fitText(const QStringList& samples) {
    samples_ = samples;
    if (isVisible()) {
        fit();
    }
}

void AnswerField::showEvent(QShowEvent* event) {
    if (!samples_.isEmpty()) {
        fit();
    }
    QLineEdit::showEvent(event);
}

void AnswerField::fit() {
    const QStringList samples = std::exchange(samples_, {});
    // QLineEdit keeps a fixed margin of 2 px on each side inside its frame.
    constexpr int kInnerMargin = 2;
    const int room =
        contentsRect().width() - textMargins().left() - textMargins().right() - 2 * kInnerMargin;
    QFont f = font();
    const auto widest = [&samples](const QFont& font) {
        const QFontMetrics metrics(font);
        int most = 0;
        for (const QString& s : samples) {
            most = std::max(most, metrics.horizontalAdvance(s));
        }
        return most;
    };
    // Text widths grow with the stretch almost in proportion: start from the
    // proportional guess and correct its rounding by single steps. Each
    // stretch loads a font of its own, so only a few are tried.
    const int full = widest(f);
    if (full > room && full > 0) {
        int stretch = std::max(50, 100 * room / full);
        f.setStretch(stretch);
        while (stretch > 50 && widest(f) > room) {
            f.setStretch(--stretch);
        }
        QFont wider = f;
        while (stretch < 99) {
            wider.setStretch(stretch + 1);
            if (widest(wider) > room) {
                break;
            }
            f = wider;
            ++stretch;
        }
    }
    setFont(f);
}

void AnswerField::keyPressEvent(QKeyEvent* event) {
    // Enter held down past the repeat delay is the same answer still, not
    // an answer to the task that came meanwhile.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        emit submitted();
    }
    QLineEdit::keyPressEvent(event);
}

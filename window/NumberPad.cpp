// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberPad.h"

#include "Look.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleHints>

// Builds a grid of buttons that stand in for a keyboard: a tap becomes a key press and release
// sent straight to the target widget, which handles them like typed keys. Digits, erase and OK all
// go through one sending method. OK first passes a check that drops a quick second tap, using
// state that any other key resets.
NumberPad::NumberPad(QWidget* parent, QPoint topLeft, QWidget* target, int key)
    : QWidget(parent), key_(key), target_(target) {
    setGeometry(QRect(topLeft, sizeFor(key)));
    setFont(Look::font(Look::kDigits, 32, true));
    // The layout of a telephone's keys, 1 2 3 on top, as on the tablets and
    // telephones children know: read as they count, row by row, the way a
    // ten-frame fills. A calculator has its rows the other way round.
    for (int digit = 1; digit <= 9; ++digit) {
        // Row and column count from zero: 6 gives row 5 / 3 = 1 and column 5 % 3 = 2, the right
        // end of the second row.
        QPushButton* key = addKey(QString::number(digit), QStringLiteral("Taste%1").arg(digit),
                                  (digit - 1) / 3, (digit - 1) % 3);
        connect(key, &QPushButton::clicked, this,
                [this, digit] { press(Qt::Key_0 + digit, QString::number(digit)); });
    }
    QPushButton* erase = addKey(QStringLiteral("⌫"), QStringLiteral("TasteLoeschen"), 3, 0);
    erase->setAccessibleName(QStringLiteral("Löschen"));
    connect(erase, &QPushButton::clicked, this, [this] { press(Qt::Key_Backspace, {}); });
    QPushButton* zero = addKey(QStringLiteral("0"), QStringLiteral("Taste0"), 3, 1);
    connect(zero, &QPushButton::clicked, this, [this] { press(Qt::Key_0, QStringLiteral("0")); });
    QPushButton* ok = addKey(QStringLiteral("OK"), QStringLiteral("TasteOK"), 3, 2);
    ok->setFont(Look::font(Look::kSans, 24, true));
    connect(ok, &QPushButton::clicked, this, [this] { pressOk(); });
}

QPushButton* NumberPad::addKey(const QString& caption, const QString& name, int row, int column) {
    auto* key = new QPushButton(caption, this);
    key->setObjectName(name);
    key->setGeometry(column * (key_ + kGap), row * (key_ + kGap), key_, key_);
    // A tap must not take the keyboard focus away from the field being filled.
    key->setFocusPolicy(Qt::NoFocus);
    key->setAutoDefault(false);
    return key;
}

void NumberPad::press(int key, const QString& text) {
    lastWasOk_ = false;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    // Delivered synchronously, so the event can live on the stack and the target has handled it
    // before the release is sent.
    QCoreApplication::sendEvent(target_, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target_, &up);
}

void NumberPad::pressOk() {
    const bool bounce =
        lastWasOk_ && sinceOk_.isValid() &&
        sinceOk_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // A dropped tap leaves the timer running: with an interval of 400 ms, taps at 0, 300 and 450
    // ms send the first and third.
    if (bounce) {
        return;
    }
    press(Qt::Key_Return, QStringLiteral("\r"));
    // Set only after press(), which clears it.
    lastWasOk_ = true;
    sinceOk_.start();
}

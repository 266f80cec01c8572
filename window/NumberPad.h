// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Layout.h"

#include <QElapsedTimer>
#include <QWidget>

class QPushButton;

// Digits, delete and OK for a child at a touch screen without a keyboard.
// Each key is pressed in the target field exactly as the same key on a
// keyboard, and none ever takes the keyboard focus from it.
class NumberPad : public QWidget {
    Q_OBJECT

public:
    // The keys' size where there is room, as on a telephone.
    static constexpr int kKey = Layout::at("NumberPad").width;
    static constexpr int kGap = Layout::at("NumberPad").height;

    // The pad's size with keys of `key` pixels.
    static constexpr QSize sizeFor(int key) { return {3 * key + 2 * kGap, 4 * key + 3 * kGap}; }

    NumberPad(QWidget* parent, QPoint topLeft, QWidget* target, int key = kKey);

private:
    QPushButton* addKey(const QString& caption, const QString& name, int row, int column);

    int key_;
    void press(int key, const QString& text);
    void pressOk();

    QWidget* target_;
    // A second tap on OK right after the first is the finger bouncing, or a
    // whiteboard seeing one tap twice; it would answer the next task's "?".
    QElapsedTimer sinceOk_;
    bool lastWasOk_ = false;
};

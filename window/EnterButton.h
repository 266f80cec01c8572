// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button that Enter clicks as well as Space, as a focused button on
// the desktop is expected to. Focused, it always shows its focus frame, the
// sign that Enter presses it, however the focus came to it.
class EnterButton : public QPushButton {
    Q_OBJECT

public:
    EnterButton(QWidget* parent, QRect geometry, const QString& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

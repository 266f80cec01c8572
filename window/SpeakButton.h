// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// The speaker beside the task, for a child who wants to hear it again: a
// loudspeaker drawn on the button, no word to read. A click or a tap never
// takes the keyboard from the answer field.
class SpeakButton : public QPushButton {
    Q_OBJECT

public:
    SpeakButton(QWidget* parent, QRect geometry);

protected:
    void paintEvent(QPaintEvent* event) override;
};
